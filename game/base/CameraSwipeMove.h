#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

// Pans the base's camera rig with one finger (the mouse drags it on the desktop), seen
// diagonally, and pulls it back toward the middle once it strays too far. When the scene opens the
// camera eases in from a wider view.
class CameraSwipeMove : public Engine::Component {
public:
    // The rig may stray this far from the middle of the base before it is pulled back.
    static constexpr float kMaxDistance = 30.0f;
    static inline const Engine::Vector3 kMiddle{-10.0f, 10.0f, -10.0f};

    // True while a swipe is moving the camera: taps and presses on the base wait for it.
    static inline bool IsMove = false;
    // False while a building is dragged.
    static inline bool CanMove = true;

    static void SetCanMove(bool value) { CanMove = value; }

    Engine::Transform* _transf = nullptr;
    float _speed = 1.0f;
    Engine::Ref<Engine::Camera> _camera;
    // The ease-in starts at this multiple of the camera's view (its orthographic size, or its
    // field of view for a perspective camera) and covers this share of the way per second.
    float _easeFrom = 1.5f;
    float _easeRate = 0.33f;

    // A new base scene starts with the camera free, whatever the last one left behind.
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Routine EaseIn();
};
