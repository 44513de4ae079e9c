#include "game/world/SinkSystem.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Wait.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/MovementSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/world/ExplosivePool.h"

namespace Voral::Utility {

namespace {
const Core::ShipSystemRegistry::Registration<SinkSystem> registration("Voral.Utility.SinkSystem",
                                                                      "Voral.Utility");

constexpr Engine::Vector3 kUp(0.0f, 1.0f, 0.0f);
}  // namespace

void SinkSystem::Init(Core::SystemConsumer& ship) {
    _ship = dynamic_cast<Core::Ship*>(&ship);
    if (_ship == nullptr) {
        throw std::logic_error("SinkSystem needs a Ship");
    }
    _body = ship.GetComponent<Engine::Rigidbody>();
    if (_body == nullptr) {
        throw std::logic_error("SinkSystem needs a Rigidbody on the ship object");
    }
    _movement = &ship.GetSystem<Core::MovementSystem>();
    _isInit = true;
}

void SinkSystem::DisableShip() {
    _body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    _ship->StartRoutine(Drowing());
}

void SinkSystem::UndrowShip() {
    _ship->StartRoutine(UnDrowing());
}

Engine::Routine SinkSystem::Drowing() {
    Engine::Transform& hull = _ship->GetTransform();
    while (hull.Position().y > kSunkHeight) {
        const float step = Engine::Time::DeltaTime();
        _time += step;
        hull.SetPosition(hull.Position() - kUp * (kSinkSpeed * step));
        _movement->SetEnable(false);
        // A fresh threshold every frame spreads the explosions unevenly over the gap's range.
        if (_time >= Engine::Random::Range(kMinExplosionGap, kMaxExplosionGap)) {
            _time = 0.0f;
            Explode();
        }
        co_await Engine::NextFrame{};
    }
    _body->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
    _isInit = false;
}

Engine::Routine SinkSystem::UnDrowing() {
    Engine::Transform& hull = _ship->GetTransform();
    // The hull stops at the first frame that finds it afloat, not snapped to the surface.
    while (hull.Position().y < 0.0f) {
        const float step = Engine::Time::DeltaTime();
        _time += step;
        hull.SetPosition(hull.Position() + kUp * (kRaiseSpeed * step));
        _movement->SetEnable(false);
        co_await Engine::NextFrame{};
    }
    _body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    _isInit = true;
    _movement->SetEnable(true);
    _ship->Enable();
}

void SinkSystem::Explode() {
    if (_ship->Rafts.empty()) {
        return;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(_ship->Rafts.size()));
    const Core::Raft* raft = _ship->Rafts[static_cast<std::size_t>(index)].Get();
    if (raft == nullptr) {
        return;
    }
    // A scene without a pool still lets its ships sink, only silently.
    if (Engine::Transform* effect = World::ExplosivePool::TryGetExplosive(_poolMissingLogged)) {
        effect->SetPosition(raft->WorldPosition() + kUp * kExplosionHeight);
    }
}

}  // namespace Voral::Utility
