#pragma once
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace Voral::TileSpecialization {

// A little aircraft over its building: it rests for `time` seconds, then flies to a random point
// within `Range` of its parent's centre and rests again. In a fight it hangs where it is, turned
// at the enemy, with its guns firing. The parts below are children of the controller's object.
class AircraftController : public Engine::Component {
public:
    static constexpr float kDefaultRange = 3.0f;
    static constexpr float kDefaultSpeed = 2.0f;
    static constexpr float kDefaultIdleTime = 2.0f;

    Engine::Transform* Aircraft = nullptr;
    // The next point to fly to, in the aircraft's parent space.
    Engine::Transform* Target = nullptr;
    Engine::Animator* anim = nullptr;
    Engine::GameObject* Bullets = nullptr;
    // The idle timer, and the seconds it runs between flights.
    float t = 0.0f;
    float time = kDefaultIdleTime;
    // Half the side of the square the aircraft wanders in.
    float Range = kDefaultRange;
    // Units per second.
    float speed = kDefaultSpeed;
    bool run = false;
    bool fight = false;
    // The point a fighting aircraft faces, in world space.
    Engine::Vector3 Enemy{0.0f};

    bool Fight() const { return fight; }
    void SetFight(bool fighting) { fight = fighting; }

    void Update() override;

private:
    void Fly();
    void TakeOff();
};

}  // namespace Voral::TileSpecialization
