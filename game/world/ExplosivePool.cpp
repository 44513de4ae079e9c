#include "game/world/ExplosivePool.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Voral::World {

Engine::Transform& ExplosivePool::GetExplosive() {
    if (!_instance) {
        throw std::logic_error("No explosion pool in the scene");
    }
    return _instance->GetLocalExplosive();
}

Engine::Transform* ExplosivePool::TryGetExplosive(bool& missingLogged) {
    if (_instance) {
        return &_instance->GetLocalExplosive();
    }
    if (!missingLogged) {
        Engine::Log::Error("No explosion pool in the scene: no explosions are shown");
        missingLogged = true;
    }
    return nullptr;
}

Engine::Transform& ExplosivePool::GetLocalExplosive() {
    if (_explosives.empty()) {
        throw std::logic_error("Out of Explosive");
    }
    // Starting from 0, the first effect handed out is slot 1 and slot 0 comes last.
    const int next = (_lastCall + 1) % static_cast<int>(_explosives.size());
    Engine::GameObject* copy = _explosives[static_cast<std::size_t>(next)].Get();
    if (copy == nullptr || copy->ActiveSelf()) {
        throw std::logic_error("Out of Explosive");
    }
    // Every user gets the effect at its own size, whatever the last one made of it (a tap's blast
    // is enlarged).
    copy->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    copy->SetActive(true);
    _lastCall = next;
    return copy->GetTransform();
}

void ExplosivePool::Start() {
    _instance = this;
    _explosives.reserve(static_cast<std::size_t>(_explosiveCount));
    for (int i = 0; i < _explosiveCount; ++i) {
        Engine::GameObject& copy = Engine::GameObject::Instantiate(
            ExplosionTemplate, Engine::Vector3(0.0f), Engine::kIdentityRotation, &GetTransform());
        copy.SetActive(false);
        _explosives.emplace_back(&copy);
    }
}

void ExplosivePool::OnDestroy() {
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

}  // namespace Voral::World
