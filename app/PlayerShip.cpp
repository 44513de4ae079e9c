#include "app/PlayerShip.h"

#include "engine/scene/GameObject.h"
#include "game/core/Ship.h"

namespace Tilefleet {

Voral::Core::Ship* PlayerShip::Get() {
    if (Voral::Core::Ship* ship = _ship.Get()) {
        return ship;
    }
    if (_callsUntilSearch > 0) {
        --_callsUntilSearch;
        return nullptr;
    }
    Engine::GameObject* object = Engine::GameObject::Find(kName);
    _ship = object != nullptr ? object->GetComponent<Voral::Core::Ship>() : nullptr;
    // Once found, a lost ship (a reloaded scene) is looked for again at the next call.
    _callsUntilSearch = _ship ? 0 : kCallsBetweenSearches;
    return _ship.Get();
}

}  // namespace Tilefleet
