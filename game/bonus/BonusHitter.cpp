/*
 * Adds one fixed step per contact callback and starts again from zero after each pulse.
 */
#include "game/bonus/BonusHitter.h"

#include "engine/time/Time.h"
#include "game/world/VibroMaster.h"

void BonusHitter::OnTriggerStay(Engine::Collider& /*other*/) {
    t += Engine::Time::FixedDeltaTime();
    if (t > kPulseSeconds) {
        Voral::World::VibroMaster::UseHaptic(Engine::HapticKind::LightImpact);
        t = 0.0f;
    }
}
