#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Voral::Core {
class Ship;
}

namespace Voral::World {

// Reloads the scene `delaySeconds` (scaled time) after the watched ship is lost: switched off, no
// longer alive by its battle statistics after it had been alive, or destroyed. Once per scene;
// nothing happens before Watch.
class LostShipRestart : public Engine::Component {
public:
    static constexpr float kDefaultDelaySeconds = 3.0f;

    float delaySeconds = kDefaultDelaySeconds;

    void Watch(Core::Ship& ship);
    bool Lost() const { return _lost; }

    void FixedUpdate() override;

private:
    void OnLost();

    Engine::Ref<Core::Ship> _ship;
    bool _watching = false;
    bool _wasAlive = false;
    bool _lost = false;
};

}  // namespace Voral::World
