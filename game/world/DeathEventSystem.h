#pragma once
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/core/IDisableSystem.h"

namespace Voral::Core {
class Ship;
}

namespace Voral::World {

// Raises OnDeathEvent `_delay` seconds after its ship was disabled. Sits on the ship's object or
// below it, joins the ship above it on its first frame and leaves it when destroyed first.
class DeathEventSystem : public Engine::Component, public Core::IDisableSystem {
public:
    // Seconds between the ship's death and the event.
    float _delay = 0.0f;
    Engine::Event<> OnDeathEvent;

    bool IsInit() const override { return _isInit; }
    void SetIsInit(bool isInit) override { _isInit = isInit; }
    void Init(Core::SystemConsumer& ship) override;
    void DisableShip() override;
    void InvokeEvent();

    // Joins the Ship found on this object or above it.
    void Start() override;
    void OnDestroy() override;

private:
    bool _isInit = false;
    Engine::Ref<Core::Ship> _ship;
};

}  // namespace Voral::World
