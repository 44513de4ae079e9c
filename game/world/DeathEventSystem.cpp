/*
 * Joins the ship above as one of its systems, and turns that ship's disabling into a delayed
 * event.
 */
#include "game/world/DeathEventSystem.h"

#include "engine/log/Log.h"
#include "game/core/Ship.h"

namespace Voral::World {

void DeathEventSystem::Init(Core::SystemConsumer& /*ship*/) {
    _isInit = true;
}

void DeathEventSystem::DisableShip() {
    Invoke([this] { InvokeEvent(); }, _delay);
}

void DeathEventSystem::InvokeEvent() {
    OnDeathEvent.Raise();
}

void DeathEventSystem::Start() {
    Core::Ship* ship = GetComponentInParent<Core::Ship>();
    if (ship == nullptr) {
        // Misplaced content: the event can never fire, but the scene goes on.
        Engine::Log::Error("DeathEventSystem found no Ship on its object or above it");
        return;
    }
    // The ship is remembered only after joining, so OnDestroy leaves no ship that was never joined
    // and skips one that is gone.
    ship->AddSystem(*this);
    _ship = ship;
}

void DeathEventSystem::OnDestroy() {
    if (Core::Ship* ship = _ship.Get()) {
        ship->RemoveSystem(*this);
    }
}

}  // namespace Voral::World
