#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IConnectInitRaftSystem.h"
#include "game/core/IConnectNonInitRaftSystem.h"
#include "game/core/IDisableSystem.h"
#include "game/core/IEnableSystem.h"
#include "game/core/IPlacable.h"
#include "game/core/IUpdateableSystem.h"
#include "game/core/Raft.h"
#include "game/core/RaftSide.h"
#include "game/core/SavableSystem.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"

// Ships, rafts and probe systems for the ship core's tests.
namespace Tests {

// What the probe systems were told, in order, as "name.Call" or "name.Call(self,other)".
std::vector<std::string>& Journal();

// An updateable system that records its Init and its steps under its letter.
template <char Letter>
class UpdateProbe : public Voral::Core::AbstractShipSystem, public Voral::Core::IUpdateableSystem {
public:
    void Init(Voral::Core::SystemConsumer& ship) override {
        AbstractShipSystem::Init(ship);
        Journal().push_back(std::string(1, Letter) + ".Init");
    }
    void SystemUpdateAction() override { Journal().push_back(std::string(1, Letter) + ".Update"); }
};

// A subclass, for lookups that count subclasses.
class DerivedUpdateProbe : public UpdateProbe<'A'> {};

// Records being told the ship was switched off and on.
class FateProbe : public Voral::Core::AbstractShipSystem,
                  public Voral::Core::IDisableSystem,
                  public Voral::Core::IEnableSystem {
public:
    void DisableShip() override { Journal().push_back("Fate.DisableShip"); }
    void EnableShip() override { Journal().push_back("Fate.EnableShip"); }
};

// Records new rafts bolted on, and touches with rafts of ships, by the rafts' object names.
class NewRaftProbe : public Voral::Core::AbstractShipSystem, public Voral::Core::IConnectNonInitRaftSystem {
public:
    void ConnectRaftAction(Voral::Core::Raft& selfRaft, Voral::Core::Raft& otherRaft) override;
};
class ShipTouchProbe : public Voral::Core::AbstractShipSystem, public Voral::Core::IConnectInitRaftSystem {
public:
    void ConnectRaftAction(Voral::Core::Raft& selfRaft, Voral::Core::Raft& otherRaft) override;
};

// An occupant that records where it was sent.
class PlacableProbe : public Engine::Object, public Voral::Core::IPlacable {
public:
    void MoveTo(Engine::Vector3 place) override { moves.push_back(place); }
    Voral::Core::Container* CurrentContainer() const override { return _container.Get(); }
    void SetCurrentContainer(Voral::Core::Container* container) override {
        Reassign(Engine::Ref<PlacableProbe>(this), _container, container);
    }

    std::vector<Engine::Vector3> moves;

private:
    Engine::Ref<Voral::Core::Container> _container;
};

// What `call` throws as std::logic_error, or "nothing thrown".
template <class Call>
std::string ThrownMessage(Call call) {
    try {
        call();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "nothing thrown";
}

template <class T>
Voral::Core::SavableSystem Saved() {
    return Voral::Core::SavableSystem(Voral::Core::ShipSystemRegistry::TypeOf<T>());
}

// A running application with the game's layer matrix, and the game-wide switches put back after
// the test: the movement lock and area, and the publisher bridge's flags.
class ShipWorld : public testing::Test {
protected:
    ShipWorld();
    ~ShipWorld() override;

    // Frames of one fixed step each.
    void Steps(int count) { app.RunFrames(count, Engine::Time::FixedDeltaTime()); }
    void Frames(int count) { app.RunFrames(count); }

    // A floating ship root named `name`: a rigid body without gravity or drag, held on the sea
    // plane and upright, and a Ship with these saved systems. Created before its rafts, so its
    // first frame is still to come.
    static Voral::Core::Ship& MakeShip(std::vector<Voral::Core::SavableSystem> systems = {},
                                       Engine::Vector3 position = Engine::Vector3(0.0f),
                                       const std::string& name = "ship");
    // A raft tile from the content's template: loose at a world position, or one of the ship's at a
    // position local to the ship, listed in its rafts as a vessel's own tiles are.
    static Voral::Core::Raft& MakeRaft(const std::string& name, Engine::Vector3 position,
                                       Voral::Core::Ship* ship = nullptr);
    // The raft's side "Front", "Right", "Back" or "Left".
    static Voral::Core::RaftSide& Side(Voral::Core::Raft& raft, const char* name);
    // The names of the raft's live sides, in side order.
    static std::vector<std::string> LiveSides(Voral::Core::Raft& raft);

    Engine::Application app;

private:
    bool _globalLock;
    float _areaSize;
    bool _bridgeFlags[5];
};

}  // namespace Tests
