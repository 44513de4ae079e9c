/*
 * Makes a bullet's particles live in proportion to the distance they must cover.
 */
#include "game/units/BulletParticleHandler.h"

#include "engine/render/ParticleSystem.h"

namespace Voral::Units {

void BulletParticleHandler::ResetLifetimeAccordingToNewTarget(Engine::Vector3 shooterPos,
                                                              Engine::Vector3 targetPos) {
    if (!_setBulletLifetimeByDistanceTotarget) {
        return;
    }
    // The particle system is picked up once; replacing _bulletParticleSystem later has no effect
    // while initiated stays true.
    if (!initiated) {
        _mainPSModule = _bulletParticleSystem;
        initiated = true;
    }
    if (_mainPSModule != nullptr) {
        _mainPSModule->SetStartLifetimeMultiplier(glm::length(targetPos - shooterPos) * oneMeterLifetime);
    }
}

}  // namespace Voral::Units
