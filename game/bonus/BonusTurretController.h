#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Joystick;
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

// The tower of the turret defence. The joystick's sideways push sweeps the aim point across the
// sea in front of the tower and the head follows it. While the stick is off its rest the tower
// fires: bullets whose damage trigger (the hitter) goes where the aim meets a swimmer, or, with a
// rocket template, rockets from its launch points. The laser shows where the head points.
class BonusTurretController : public Engine::Component {
public:
    static constexpr float kAimRate = 5.0f;
    static constexpr float kBulletSeconds = 0.2f;
    static constexpr float kLaserReach = 50.0f;
    static constexpr float kHitReach = 15.0f;
    static constexpr float kRocketForce = 1000.0f;
    static constexpr float kRestSquared = 1e-10f;

    Engine::Ref<Engine::ParticleSystem> particleSystem;
    float bulett = 0.0f;
    Engine::Vector3 scale{1.0f};
    Engine::Vector3 distance{0.0f};
    Engine::Ref<Engine::Joystick> joystick;
    Engine::Ref<Engine::GameObject> Target;
    Engine::Ref<Engine::GameObject> Head;
    Engine::Ref<Engine::GameObject> Hitter;
    Engine::Ref<Engine::GameObject> bullets;
    std::uint32_t layer = 0;
    bool fire = false;
    // The hitter stays where it is.
    bool rocket = false;
    Engine::Ref<Engine::GameObject> laseroffset;
    Engine::Ref<Engine::LineRenderer> laser;
    // The rocket template; empty for bullets.
    std::string rockets;
    std::vector<Engine::Ref<Engine::GameObject>> rocketpos;
    float trocket = 1.0f;

    // Where the aim point heads for with the stick pushed sideways by `stickX`.
    Engine::Vector3 AimGoal(float stickX) const;

    void Update() override;

private:
    Engine::Vector2 Stick() const;
    void Aim(float frame);
    void PointLaser();
    void FireBullets();
    void FireRockets();
    void StopFiring();
    void PlaceHitter(Engine::Vector3 at);
};
