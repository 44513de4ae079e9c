#pragma once
#include "engine/core/Ref.h"

namespace Voral::Core {
class Ship;
}

namespace Tilefleet {

// Finds the player's ship (the ship on the object named "Player") and keeps it until it is gone,
// as it is when its scene is reloaded. While there is none it looks again only every few calls,
// because a search walks the scene.
class PlayerShip {
public:
    static constexpr const char* kName = "Player";
    static constexpr int kCallsBetweenSearches = 30;

    // The ship, or null while there is none.
    Voral::Core::Ship* Get();

private:
    Engine::Ref<Voral::Core::Ship> _ship;
    int _callsUntilSearch = 0;
};

}  // namespace Tilefleet
