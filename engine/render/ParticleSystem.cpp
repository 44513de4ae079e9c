#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

void ParticleSystem::SetDuration(float seconds) {
    if (!(seconds > 0.0f)) {
        throw std::logic_error("ParticleSystem: the duration must be positive");
    }
    _duration = seconds;
}

template <class Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // One list for every call: effects play and stop during play, and this keeps that free of
    // allocations once the largest effect has been seen.
    static std::vector<ParticleSystem*> family;
    family.clear();
    GetGameObject().GetComponentsInChildren(family, true);
    for (ParticleSystem* system : family) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        if (system._playing) {
            return;
        }
        system._playing = system._emitting = true;
        system._finishing = false;
        system._time = 0.0f;
        system._emissionDebt = 0.0f;
        system._particles.reserve(system.PeakCount());
    });
}

// The most particles that steady emission keeps alive at once, with a step's emission on top.
std::size_t ParticleSystem::PeakCount() const {
    constexpr float kLongestStep = 0.1f;
    const float alive = _emissionRate * (_startLifetime * _lifetimeMultiplier + kLongestStep);
    return static_cast<std::size_t>(
        std::clamp(std::ceil(alive) + 1.0f, 0.0f, static_cast<float>(_maxParticles)));
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& system) {
        if (system._playing) {
            system._finishing = true;
        }
        system._playing = system._emitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            system._particles.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const Vector3 velocity = transform.Forward() * _startSpeed;
    const int room = std::max(0, _maxParticles - ParticleCount());
    for (int i = 0; i < std::min(count, room); ++i) {
        _particles.push_back(Particle{transform.Position(), velocity, 0.0f,
                                      _startLifetime * _lifetimeMultiplier, _startSize, _startColor});
    }
}

void ParticleSystem::OnEnable() {
    _particles.reserve(PeakCount());  // room for the effect before it ever plays
    if (_playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    const float step = seconds * _simulationSpeed;
    Age(step);
    if (_emitting) {
        EmitOverTime(step);
    }
    FinishIfDone();
}

void ParticleSystem::Age(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOverTime(float seconds) {
    // Only the part of the step inside the emission time emits, so a burst of time at the end of
    // a one-shot effect adds no extra particles.
    const float emitting = _looping ? seconds : std::clamp(_duration - _time, 0.0f, seconds);
    _emissionDebt += _emissionRate * emitting;
    const float whole = std::floor(_emissionDebt);
    _emissionDebt -= whole;
    Emit(static_cast<int>(whole));
    _time += seconds;
    if (_time < _duration) {
        return;
    }
    if (_looping) {
        _time = std::fmod(_time, _duration);
        return;
    }
    _time = _duration;
    _emitting = false;
}

void ParticleSystem::FinishIfDone() {
    // A one-shot effect plays on until its last particle has died.
    if (_playing && !_emitting && _particles.empty()) {
        _playing = false;
        _finishing = true;
    }
    if (!_finishing || !_particles.empty()) {
        return;
    }
    _finishing = false;
    switch (_stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            GetGameObject().SetActive(false);
            break;
        case StopAction::Destroy:
            Object::Destroy(&GetGameObject());
            break;
    }
}

}  // namespace Engine
