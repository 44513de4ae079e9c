#pragma once
#include "engine/math/Vector.h"

namespace Engine {
class ParticleSystem;
}

namespace Voral::Units {

// Stretches a static unit's bullet effect to the distance of its target.
class BulletParticleHandler {
public:
    bool _setBulletLifetimeByDistanceTotarget = false;
    // Part of the unit's own object tree; lives as long as the unit.
    Engine::ParticleSystem* _bulletParticleSystem = nullptr;
    float oneMeterLifetime = 1.0f;
    bool initiated = false;

    // The effect's start-lifetime multiplier becomes the distance times oneMeterLifetime.
    void ResetLifetimeAccordingToNewTarget(Engine::Vector3 shooterPos, Engine::Vector3 targetPos);

private:
    Engine::ParticleSystem* _mainPSModule = nullptr;
};

}  // namespace Voral::Units
