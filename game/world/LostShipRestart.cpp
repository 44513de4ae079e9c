/*
 * Watches one ship through its disable event and a check each physics step, and whichever notices
 * the loss first schedules the scene reload.
 */
#include "game/world/LostShipRestart.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/IBattleStats.h"
#include "game/core/Ship.h"

namespace Voral::World {

void LostShipRestart::Watch(Core::Ship& ship) {
    _ship = &ship;
    _watching = true;
    _wasAlive = false;
    ship.OnShipDisable.Add(this, &LostShipRestart::OnLost);
}

void LostShipRestart::FixedUpdate() {
    if (!_watching || _lost) {
        return;
    }
    const Core::Ship* ship = _ship.Get();
    // Covers a ship destroyed without its disable event having reached OnLost.
    if (ship == nullptr) {
        OnLost();
        return;
    }
    if (!ship->HasSystem<Core::IBattleStats>()) {
        return;
    }
    // A crew boards on the ship's first frame: until then the statistics read as dead.
    const bool alive = ship->GetSystem<Core::IBattleStats>().IsAlive();
    if (alive) {
        _wasAlive = true;
    } else if (_wasAlive) {
        OnLost();
    }
}

void LostShipRestart::OnLost() {
    // The event and the physics step can both report the same loss; the flag lets only the first
    // schedule a reload.
    if (_lost) {
        return;
    }
    _lost = true;
    Engine::Log::Info("The player's ship is lost: the scene restarts");
    Invoke([] { Engine::SceneManager::Current().ReloadScene(); }, delaySeconds);
}

}  // namespace Voral::World
