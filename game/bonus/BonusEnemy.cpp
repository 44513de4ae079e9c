/*
 * Moves one swimmer through three states held in two flags: swimming, stopped at the tower, and
 * dead. Start derives its strengths from the stored levels, FixedUpdate first drives it and later
 * drains the spawner's turrethp, and the trigger callback wears down hp until Die. Nothing here
 * clears stop or dead again, so the path runs one way. The spawner must be set for the drain, the
 * kill count and the coin to take effect.
 */
#include "game/bonus/BonusEnemy.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "game/bonus/BonusEnemySpawner.h"
#include "game/bonus/BonusLevelSystem.h"
#include "game/world/VibroMaster.h"

namespace {
// While the shown level is low the tower kills in a few steps; from tower level 3 on the factor
// is multiplied as well.
constexpr int kEarlyShownLevels = 5;
constexpr float kDamagePerShownLevel = 20.0f;
constexpr float kStrongFactor = 4.0f;
constexpr float kStrongMultiplier = 100.0f;
constexpr float kBasePower = 0.5f;
constexpr float kPowerPerUpgrade = 0.1f;
constexpr float kPowerPerLevel = 0.05f;
constexpr int kDeathVariants = 3;
}  // namespace

// Shown level 1 without upgrades gives 1 + 20 = 21, which passes the threshold and becomes 2100.
// At shown level 6 the early bonus is gone: upgrade 2 gives a plain 3, upgrade 3 gives 4 and so
// 400.
float BonusEnemy::DamageFactor(int upgrade, int shownLevel) {
    float factor = static_cast<float>(upgrade) + 1.0f;
    if (shownLevel <= kEarlyShownLevels) {
        factor += kDamagePerShownLevel * static_cast<float>(shownLevel);
    }
    return factor >= kStrongFactor ? factor * kStrongMultiplier : factor;
}

float BonusEnemy::PowerFor(int upgrade, int level) {
    // A strong tower at a low level would otherwise have the swimmers heal it.
    return std::max(0.0f, kBasePower - kPowerPerUpgrade * static_cast<float>(upgrade) +
                              kPowerPerLevel * static_cast<float>(level));
}

// Scaling by the step makes the loss a rate per second: a factor of 1 takes 0.6 life a second, or
// 0.012 in a step of 0.02 s.
float BonusEnemy::DamagePerStep(float factor, float stepSeconds) {
    return stepSeconds * (factor * 0.5f + 0.5f) * 0.6f;
}

void BonusEnemy::Start() {
    Engine::Transform& transform = GetTransform();
    // Looking at the point one unit behind it turns the swimmer round.
    transform.LookAt(transform.Position() - transform.Forward());
    if (anim) {
        anim->SetBool("Swim", true);
        anim->SetBool("Run", true);
    }
    const int upgrade = Engine::Prefs::GetInt(kUpgradeKey);
    indamage = DamageFactor(upgrade, Engine::Prefs::GetInt(kShownLevelKey, 1));
    power = PowerFor(upgrade, Engine::Prefs::GetInt(kLevelKey));
}

void BonusEnemy::FixedUpdate() {
    const float step = Engine::Time::FixedDeltaTime();
    // Capped at exactly the interval, which is enough for the >= test in OnTriggerStay to let the
    // next effect through.
    dt = std::min(dt + step, kHitEffectSeconds);
    const Engine::Vector3 at = GetTransform().Position();
    if (!stop) {
        if (water && at.z < kLeaveWaterZ) {
            water = false;
            if (anim) {
                anim->SetBool("Swim", false);
            }
        }
        if (at.z > kStopZ) {
            if (rb) {
                rb->SetVelocity({0.0f, 0.0f, -1.0f});
            }
        } else {
            Stop();
        }
        // The step that stops the swimmer ends here too, so the drain begins with the next one.
        return;
    }
    if (!dead) {
        if (rb) {
            rb->SetVelocity(Engine::Vector3(0.0f));
        }
        if (spawner) {
            spawner->turrethp -= power * step;
        }
    }
}

void BonusEnemy::Stop() {
    stop = true;
    if (anim) {
        anim->SetBool("Run", false);
        anim->SetBool("Shoot", true);
    }
    if (rb) {
        rb->SetVelocity(Engine::Vector3(0.0f));
    }
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 at = transform.Position();
    // The target works out as (0, at.y, 0): the swimmer faces the world's vertical axis at its own
    // height and does not tilt.
    transform.LookAt(at + Engine::Vector3(-at.x, 0.0f, -at.z));
}

void BonusEnemy::OnCollisionEnter(Engine::Collision& collision) {
    const Engine::Collider* other = collision.collider;
    // Touching the tower stops a swimmer early, between kStopZ and kTouchZ; the flags keep a later
    // contact from restarting the shooting animation.
    if (other != nullptr && other->GetGameObject().Tag() == kTowerTag &&
        GetTransform().Position().z < kTouchZ && !stop && !dead) {
        Stop();
    }
}

void BonusEnemy::OnTriggerStay(Engine::Collider& /*other*/) {
    // Two triggers in one step would otherwise kill it twice: two coins for one swimmer.
    if (dead) {
        return;
    }
    hp -= DamagePerStep(indamage, Engine::Time::FixedDeltaTime());
    if (dt >= kHitEffectSeconds) {
        if (hitfx) {
            hitfx->Emit(1);
        }
        dt = 0.0f;
    }
    if (hp <= 0.0f) {
        Die();
    }
}

void BonusEnemy::Die() {
    // Leaving the list first keeps the body out of BonusLevelSystem::End's clean-up, so the death
    // can play until the delayed Destroy.
    if (spawner) {
        spawner->Forget(*this);
    }
    if (capsule) {
        capsule->SetEnabled(false);
    }
    stop = true;
    dead = true;
    if (spawner) {
        // This counter decides both the win and the payout; PlusMoney only moves the sum on
        // screen.
        ++spawner->dead;
        if (spawner->system) {
            spawner->system->PlusMoney();
        }
    }
    if (anim) {
        anim->SetTrigger("Death" + std::to_string(Engine::Random::Range(1, kDeathVariants + 1)));
    }
    if (coins) {
        coins->SetActive(true);
    }
    Voral::World::VibroMaster::UseHaptic(Engine::HapticKind::HeavyImpact);
    Engine::Object::Destroy(&GetGameObject(), kDestroySeconds);
}
