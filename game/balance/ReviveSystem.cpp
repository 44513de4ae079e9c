/*
 * Raises a sunken ship and refills its crew. Init keeps the ship for both steps; Revive asks
 * SinkSystem to undo the sinking, and EnableShip goes through the crew's dead units, spawning a
 * replacement for each and connecting it to a tile. When a needed system, the generator, the tiles
 * or a unit kind is absent, the step is skipped rather than failing.
 */
#include "game/balance/ReviveSystem.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/balance/Generator.h"
#include "game/balance/LevelManager.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"
#include "game/world/SinkSystem.h"

namespace Voral::Balance {

namespace {
const Core::ShipSystemRegistry::Registration<ReviveSystem> registration("Voral.Balance.ReviveSystem",
                                                                        "Voral.Balance");
}  // namespace

void ReviveSystem::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    // Null when the consumer is not a Core::Ship; Revive then only logs, and EnableShip returns at
    // once.
    _ship = dynamic_cast<Core::Ship*>(&ship);
}

void ReviveSystem::Revive() {
    Engine::Log::Info("Call Revive");
    if (_ship != nullptr && _ship->HasSystem<Utility::SinkSystem>()) {
        _ship->GetSystem<Utility::SinkSystem>().UndrowShip();
    }
}

// Each unit lost is replaced by a swimmer of the stage's drowner kinds, bolted onto a random tile.
void ReviveSystem::EnableShip() {
    if (_ship == nullptr || !_ship->HasSystem<Units::UnitSystem>()) {
        return;
    }
    Units::UnitSystem& crew = _ship->GetSystem<Units::UnitSystem>();
    const Generator* generator = LevelManager::Instance ? LevelManager::Instance->generator.Get() : nullptr;
    for (std::size_t i = 0; i < crew.DeadUnits.size(); ++i) {
        Engine::Log::Info("123123123123123123123123123----" + std::to_string(crew.DeadUnits.size()));
        if (generator == nullptr || _ship->Rafts.empty()) {
            continue;
        }
        const std::string* kind = generator->CurrentStage().Drowers.GetRandom();
        if (kind == nullptr) {
            continue;
        }
        auto* unit =
            Engine::GameObject::Instantiate(*kind, _ship->WorldPosition()).GetComponent<Units::Unit>();
        Core::Raft* raft =
            _ship->Rafts[Engine::Random::Range(0, static_cast<int>(_ship->Rafts.size()))].Get();
        if (unit != nullptr && raft != nullptr) {
            unit->TryConnectTo(crew, *raft, false);
        }
    }
    // Emptied even when some of the dead got no replacement, so a later EnableShip deals only with
    // losses recorded after this one.
    crew.DeadUnits.clear();
}

}  // namespace Voral::Balance
