/*
 * Gives a ship console commands that read and change its systems while the game runs. Init
 * registers them with the ship as owner, and each handler looks up the system it needs at the
 * moment it runs, through a handle to the ship. A missing ship or system makes the command do
 * nothing.
 */
#include "game/support/PlayerConsoleSystem.h"

#include "engine/console/Console.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "game/core/IUpgradable.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"

namespace Voral::Console {

namespace {
const Core::ShipSystemRegistry::Registration<PlayerConsoleSystem> registration(
    "Voral.Console.PlayerConsoleSystem", "Voral.Console");

// The ship's upgradable statistics, while the ship is there.
Core::IUpgradable* Stats(const Engine::Ref<Core::Ship>& ship) {
    // Asks HasSystem before GetSystem, so callers get null instead of reaching for a system that
    // is not there.
    return ship && ship->HasSystem<Core::IUpgradable>() ? &ship->GetSystem<Core::IUpgradable>() : nullptr;
}
}  // namespace

void PlayerConsoleSystem::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    auto* owner = dynamic_cast<Core::Ship*>(&ship);
    // A consumer that is not a Ship gets the base initialisation but no commands.
    if (owner == nullptr) {
        return;
    }
    const Engine::Ref<Core::Ship> player(owner);
    Engine::Console& console = Engine::Console::Shared();
    console.Register(
        "player.add.healty", "",
        [player](float value) {
            if (Core::IUpgradable* stats = Stats(player)) {
                // Relative to the present value: with health 100, an argument of 25 passes 125 to
                // SetHealty and -25 passes 75.
                stats->SetHealty(stats->Healty() + value);
            }
        },
        owner);
    console.Register(
        "player.add.damage", "",
        [player](float value) {
            if (Core::IUpgradable* stats = Stats(player)) {
                stats->SetDamage(stats->Damage() + value);
            }
        },
        owner);
    console.Register(
        "player.set.healty.mod", "",
        [player](float value) {
            if (Core::IUpgradable* stats = Stats(player)) {
                // Unlike the add commands, this passes the argument on as it is.
                stats->SetHealtyMod(value);
            }
        },
        owner);
    console.Register(
        "player.set.damage.mod", "",
        [player](float value) {
            if (Core::IUpgradable* stats = Stats(player)) {
                stats->SetDamageMod(value);
            }
        },
        owner);
    console.Register(
        "player.get.move.status", "",
        [player] {
            if (player && player->HasSystem<Core::MovementSystem>()) {
                Engine::Log::Info(player->GetSystem<Core::MovementSystem>().Enable() ? "True" : "False");
            }
        },
        owner);
}

}  // namespace Voral::Console
