#pragma once
#include <string>

#include "engine/math/Vector.h"
#include "game/core/IUnitConnectHandler.h"
#include "game/units/Infantry.h"
#include "game/units/StaticUnit.h"
#include "game/units/UnitSystem.h"
#include "tests/core/ShipKit.h"

// Units, crews and ships with crews for the units' tests.
namespace Tests {

// Counts the feedback for boarding attempts.
class ConnectHandlerProbe : public Voral::Core::AbstractShipSystem, public Voral::Core::IUnitConnectHandler {
public:
    void OnConnect() override { ++connects; }
    void OnNotConnect() override { ++notConnects; }

    int connects = 0;
    int notConnects = 0;
};

// A ship world with a play area and the unit drift margin put back after the test.
class UnitWorld : public ShipWorld {
protected:
    UnitWorld();
    ~UnitWorld() override;

    // A ship carrying a connection, a feedback probe, a crew and its statistics, with `rafts`
    // tiles in a row along x (local x = 0, 2, 4, ...), named "r0", "r1", ...
    static Voral::Core::Ship& CrewShip(int rafts, Engine::Vector3 position = Engine::Vector3(0.0f),
                                       const std::string& name = "ship");
    // Infantry with a contact volume and an animator without state machine, loose at `position`.
    static Voral::Units::Infantry& MakeInfantry(float healtyScore, float damageScore,
                                                Engine::Vector3 position = Engine::Vector3(0.0f),
                                                std::uint32_t deadOverlapMask = 0);
    static Voral::Units::StaticUnit& MakeStaticUnit(Engine::Vector3 position = Engine::Vector3(0.0f));
    // Fills every container of the raft with a placeholder occupant.
    void Fill(Voral::Core::Raft& raft);

    static Voral::Units::UnitSystem& Crew(Voral::Core::Ship& ship) {
        return ship.GetSystem<Voral::Units::UnitSystem>();
    }

private:
    std::vector<std::unique_ptr<PlacableProbe>> _fillers;
    float _maxAreaSize;
};

}  // namespace Tests
