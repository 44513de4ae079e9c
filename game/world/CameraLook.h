#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Voral::World {

// Moves a camera after its target every physics step: 15 % of the way towards the target's
// position plus `lookOffset`, held at `angle`; in battle mode 5 % of the way towards
// `BaseLookOffset` plus `battleTarget`, the orientation left as it is. Without a camera object of
// its own it moves the object it is on. A target that carries a camera target group stands for
// the group's centre, and the camera backs off along its offset until the whole group fits the
// room the framing leaves it on the main camera's screen.
class CameraLook : public Engine::Component {
public:
    static constexpr float kFollowShare = 0.15f;
    static constexpr float kBattleShare = 0.05f;

    // Where a framed group may lie on screen, in viewport units: at most `side` left or right of
    // the centre, between `bottom` and `top` up the screen; the camera backs off at most
    // `maxScale` times its offset, so that it never sees the whole sea (the stage brings its
    // ships in from out of sight).
    struct Framing {
        float side = 0.45f;
        float bottom = 0.05f;
        float top = 0.95f;
        float maxScale = 2.5f;
    };

    Engine::Ref<Engine::GameObject> lookTarget;
    Engine::Ref<Engine::GameObject> cameraTransform;
    // Euler angles in degrees.
    Engine::Vector3 angle{0.0f};
    Engine::Vector3 lookOffset{0.0f};
    bool isBattle = false;
    Engine::Vector3 battleTarget{0.0f};
    // `lookOffset` as it was on the first frame.
    Engine::Vector3 BaseLookOffset{0.0f};
    Framing framing;

    void Start() override;
    void FixedUpdate() override;

    // How many times its offset the camera stands from the target's group so that the group fits
    // (1 when it fits at the offset or there is no group or main camera).
    float FramingScale() const;

private:
    Engine::Transform& Moved() const;
    bool Fits(const Engine::Vector3 (&corners)[8], Engine::Vector3 aim, float scale) const;
};

}  // namespace Voral::World
