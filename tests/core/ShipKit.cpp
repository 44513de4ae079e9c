/*
 * Builds the ships and rafts that the ship core's tests work on and isolates those tests from each
 * other. The ShipWorld constructor saves the game's static switches, applies the layer matrix and
 * empties the journal, and the destructor puts the switches back. Probe systems are registered
 * under names, so they can be saved into a ship like real systems, and they write what happens to
 * them into the one shared journal, where the order of entries is the order of calls.
 */
#include "tests/core/ShipKit.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/GameLayers.h"
#include "game/core/MovementSystem.h"
#include "game/publisher/TumoSDKManager.h"

namespace Tests {

using Orix::TumoSDKManager;
using Voral::Core::MovementSystem;

namespace {
using Voral::Core::ShipSystemRegistry;
// These objects exist for their constructors, which run with the program's static initialisation,
// so a test can look the probe types up without registering them first.
const ShipSystemRegistry::Registration<UpdateProbe<'A'>> probeA("Tests.Core.UpdateProbeA", "Tests.Core");
const ShipSystemRegistry::Registration<UpdateProbe<'B'>> probeB("Tests.Core.UpdateProbeB", "Tests.Core");
const ShipSystemRegistry::Registration<UpdateProbe<'C'>> probeC("Tests.Core.UpdateProbeC", "Tests.Core");
const ShipSystemRegistry::Registration<FateProbe> fate("Tests.Core.FateProbe", "Tests.Core");
const ShipSystemRegistry::Registration<NewRaftProbe> newRaft("Tests.Core.NewRaftProbe", "Tests.Core");
const ShipSystemRegistry::Registration<ShipTouchProbe> shipTouch("Tests.Core.ShipTouchProbe", "Tests.Core");

std::string Pair(const char* call, Voral::Core::Raft& selfRaft, Voral::Core::Raft& otherRaft) {
    return std::string(call) + "(" + selfRaft.GetGameObject().Name() + "," +
           otherRaft.GetGameObject().Name() + ")";
}
}  // namespace

std::vector<std::string>& Journal() {
    // Built on first use, which keeps it valid whatever order static objects are constructed in.
    // It is one list for the whole process, hence the clear in ShipWorld's constructor.
    static std::vector<std::string> journal;
    return journal;
}

void NewRaftProbe::ConnectRaftAction(Voral::Core::Raft& selfRaft, Voral::Core::Raft& otherRaft) {
    Journal().push_back(Pair("NewRaft", selfRaft, otherRaft));
}

void ShipTouchProbe::ConnectRaftAction(Voral::Core::Raft& selfRaft, Voral::Core::Raft& otherRaft) {
    Journal().push_back(Pair("ShipTouch", selfRaft, otherRaft));
}

ShipWorld::ShipWorld()
    : _globalLock(MovementSystem::GlobalLock),
      _areaSize(MovementSystem::AreaSize),
      _bridgeFlags{TumoSDKManager::isStart, TumoSDKManager::isNoTouch, TumoSDKManager::isFightPanelCanShow,
                   TumoSDKManager::isFristShow, TumoSDKManager::isCanShow} {
    Voral::Core::GameLayers::ApplyCollisionMatrix();
    Journal().clear();
}

// The indexes follow the order of the constructor's initialiser list; a flag added or moved there
// must be added or moved here too.
ShipWorld::~ShipWorld() {
    MovementSystem::GlobalLock = _globalLock;
    MovementSystem::AreaSize = _areaSize;
    TumoSDKManager::isStart = _bridgeFlags[0];
    TumoSDKManager::isNoTouch = _bridgeFlags[1];
    TumoSDKManager::isFightPanelCanShow = _bridgeFlags[2];
    TumoSDKManager::isFristShow = _bridgeFlags[3];
    TumoSDKManager::isCanShow = _bridgeFlags[4];
}

Voral::Core::Ship& ShipWorld::MakeShip(std::vector<Voral::Core::SavableSystem> systems,
                                       Engine::Vector3 position, const std::string& name) {
    Engine::GameObject& root = Engine::GameObject::Create(name);
    root.GetTransform().SetPosition(position);
    // The body goes on before the Ship, because MovementSystem throws if it is added to a ship
    // without one.
    auto& body = root.AddComponent<Engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetConstraints(Engine::RigidbodyConstraints::FreezePositionY |
                        Engine::RigidbodyConstraints::FreezeRotation);
    return root.AddComponent<Voral::Core::Ship>(std::move(systems));
}

Voral::Core::Raft& ShipWorld::MakeRaft(const std::string& name, Engine::Vector3 position,
                                       Voral::Core::Ship* ship) {
    Engine::Transform* parent = ship != nullptr ? &ship->GetTransform() : nullptr;
    // Instantiate is given a world position, so a ship tile's local one is converted first: under
    // an unrotated, unscaled ship at (0, 0, 5), local (4, 0, 2) becomes (4, 0, 7).
    const Engine::Vector3 world = parent != nullptr ? parent->TransformPoint(position) : position;
    Engine::GameObject& object =
        Engine::GameObject::Instantiate("Rafts/LooseRaft", world, Engine::kIdentityRotation, parent);
    object.SetName(name);
    auto& raft = *object.GetComponent<Voral::Core::Raft>();
    if (ship != nullptr) {
        // Parenting alone does not enter the tile in the ship's list, so that is done here.
        ship->Rafts.emplace_back(&raft);
    }
    return raft;
}

Voral::Core::RaftSide& ShipWorld::Side(Voral::Core::Raft& raft, const char* name) {
    Engine::Transform* side = raft.GetTransform().Find(name);
    if (side == nullptr) {
        // A mistyped name fails with the name in the message instead of a null dereference.
        throw std::logic_error(std::string("No side ") + name);
    }
    return *side->GetGameObject().GetComponent<Voral::Core::RaftSide>();
}

std::vector<std::string> ShipWorld::LiveSides(Voral::Core::Raft& raft) {
    std::vector<std::string> live;
    for (Voral::Core::RaftSide* side : raft.Sides()) {
        if (side->IsInit()) {
            live.push_back(side->GetGameObject().Name());
        }
    }
    return live;
}

}  // namespace Tests
