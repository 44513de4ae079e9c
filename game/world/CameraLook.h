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
// its own it moves the object it is on.
class CameraLook : public Engine::Component {
public:
    static constexpr float kFollowShare = 0.15f;
    static constexpr float kBattleShare = 0.05f;

    Engine::Ref<Engine::GameObject> lookTarget;
    Engine::Ref<Engine::GameObject> cameraTransform;
    // Euler angles in degrees.
    Engine::Vector3 angle{0.0f};
    Engine::Vector3 lookOffset{0.0f};
    bool isBattle = false;
    Engine::Vector3 battleTarget{0.0f};
    // `lookOffset` as it was on the first frame.
    Engine::Vector3 BaseLookOffset{0.0f};

    void Start() override;
    void FixedUpdate() override;

private:
    Engine::Transform& Moved() const;
};

}  // namespace Voral::World
