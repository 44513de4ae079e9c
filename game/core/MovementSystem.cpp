/*
 * Turns the stored direction and speed into a body velocity once per update. Init has to find the
 * body first, because every later access goes through that pointer.
 */
#include "game/core/MovementSystem.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"

namespace Voral::Core {

namespace {
const ShipSystemRegistry::Registration<MovementSystem> registration("Voral.Core.MovementSystem",
                                                                    "Voral.Core");

constexpr float kDefaultSpeed = 5.0f;
}  // namespace

void MovementSystem::Init(SystemConsumer& ship) {
    _speed = kDefaultSpeed;
    _body = ship.GetComponent<Engine::Rigidbody>();
    if (_body == nullptr) {
        throw std::logic_error("MovementSystem needs a Rigidbody on the ship object");
    }
    AbstractShipSystem::Init(ship);
    _enable = true;
}

Engine::Vector3 MovementSystem::WorldPosition() const {
    return _body->Position();
}

void MovementSystem::SetVelocity(Engine::Vector3 velocity) {
    _body->SetVelocity(velocity);
}

void MovementSystem::SystemUpdateAction() {
    if (!_enable || GlobalLock) {
        return;
    }
    const Engine::Vector3 position = _body->Position();
    // With AreaSize 50 and the ship at (52, 0, 10) the direction becomes (-52, 0, -10), which the
    // clamp below cuts to length 1. The overwritten direction stays until the next SetDirection.
    if (std::abs(position.x) > AreaSize || std::abs(position.z) > AreaSize) {
        _direction = -position;
    }
    // Shorter input is not stretched: direction (0.5, 0, 0) at speed 5 gives 2.5 units per second.
    _body->SetVelocity(Engine::Mathf::ClampMagnitude(_direction, 1.0f) * _speed);
}

}  // namespace Voral::Core
