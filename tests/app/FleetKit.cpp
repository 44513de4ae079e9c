/*
 * Builds ships that are ready to fight. The constructor first resets movement and battle state
 * that is static and would carry over from one test to the next, then hooks the pilot into the
 * app's input poll. A fighter is put together in order: ship, raft, one frame, and last the crew,
 * which needs a raft to stand on.
 */
#include "tests/app/FleetKit.h"

#include "game/battle/LockableBattleSystem.h"
#include "game/core/ConnectSystem.h"
#include "game/core/MovementSystem.h"
#include "tests/battle/BattleKit.h"

namespace Tests {

namespace {

namespace Battle = Voral::Battle;
namespace Core = Voral::Core;

}  // namespace

Fleet::Fleet() {
    Core::MovementSystem::GlobalLock = false;
    Core::MovementSystem::AreaSize = 100.0f;
    Battle::BattleSystem::ShipsBattleSystem.clear();
    // The callback captures `this`, so it must not be polled once the fixture is gone.
    app.SetInputPoll([this] { pilot.Steer(); });
}

Core::Ship& Fleet::Fighter(const std::string& name, Engine::Vector3 position, bool aggressor, float healty,
                           float damage) {
    Core::Ship& ship = MakeShip(FighterSystems({Saved<Core::MovementSystem>(), Saved<Core::ConnectSystem>(),
                                                Saved<Voral::Units::UnitSystem>(),
                                                Saved<Battle::CountStats>(), Saved<IdleCommander>()},
                                               aggressor),
                                position, name);
    MakeRaft(name + "Raft", Engine::Vector3(0.0f), &ship);
    Frames(1);
    Voral::Units::Infantry& crew = MakeInfantry(healty, damage, position);
    crew.TryConnectTo(Crew(ship), *ship.Rafts.front(), false);
    return ship;
}

void Fleet::Touch(Core::Ship& player, Core::Ship& enemy) {
    player.GetSystem<Battle::LockableBattleSystem>().ConnectRaftAction(*player.Rafts.front(),
                                                                       *enemy.Rafts.front());
}

// Height is left out: ships at (0, 0, 0) and (3, 9, 4) are 5 apart.
float Fleet::Distance(const Core::Ship& a, const Core::Ship& b) {
    const Engine::Vector3 between = a.WorldPosition() - b.WorldPosition();
    return glm::length(Engine::Vector3(between.x, 0.0f, between.z));
}

}  // namespace Tests
