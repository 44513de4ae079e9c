#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class CapsuleCollider;
class GameObject;
class ParticleSystem;
class Rigidbody;
}  // namespace Engine

class BonusEnemySpawner;

// A swimmer of the turret defence. It swims straight for the tower, leaves the water on the way
// in and stops five units out, where it drains the tower's life for as long as it lives. Every
// trigger it stays in (the tower's hitter, a rocket's explosion) wears it down each physics step;
// its death is one coin.
class BonusEnemy : public Engine::Component {
public:
    static constexpr const char* kUpgradeKey = "BonusUpgrade";
    static constexpr const char* kLevelKey = "Level";
    static constexpr const char* kShownLevelKey = "LevelsVaule";
    static constexpr const char* kTowerTag = "NeutralUnit";
    static constexpr float kLeaveWaterZ = 11.0f;
    static constexpr float kStopZ = 5.0f;
    static constexpr float kTouchZ = 7.0f;
    static constexpr float kHitEffectSeconds = 0.5f;
    static constexpr float kDestroySeconds = 2.0f;

    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<BonusEnemySpawner> spawner;
    // Shown at its death.
    Engine::Ref<Engine::GameObject> coins;
    Engine::Ref<Engine::Rigidbody> rb;
    Engine::Ref<Engine::CapsuleCollider> capsule;
    Engine::Ref<Engine::ParticleSystem> hitfx;
    float hp = 0.0f;
    // Life taken from the tower per second once at the tower.
    float power = 1.0f;
    // What one step in a trigger takes off, as a factor.
    float indamage = 1.0f;
    // Seconds since the last hit effect, up to kHitEffectSeconds.
    float dt = 1.0f;
    bool stop = false;
    bool water = true;
    bool dead = false;

    // The damage factor and the drain for a tower level, a stored level and a level as shown.
    static float DamageFactor(int upgrade, int shownLevel);
    static float PowerFor(int upgrade, int level);
    // Life one physics step in a trigger takes off.
    static float DamagePerStep(float indamage, float stepSeconds);

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnCollisionEnter(Engine::Collision& collision) override;

private:
    void Stop();
    void Die();
};
