/*
 * Moves the camera rig by the first finger's motion and runs a one-time ease-in of the view when
 * the scene starts. Each frame Update turns the swipe onto the ground plane, replaces it with a
 * pull back if the camera is too far out, limits it and subtracts it from the rig's position. The
 * static IsMove and CanMove flags are shared with the rest of the base.
 */
#include "game/base/CameraSwipeMove.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/base/BuildControl.h"

void CameraSwipeMove::Awake() {
    IsMove = false;
    CanMove = true;
}

void CameraSwipeMove::Start() {
    if (_camera) {
        StartRoutine(EaseIn());
    }
}

namespace {
float ViewOf(const Engine::Camera& camera) {
    return camera.Orthographic() ? camera.OrthographicSize() : camera.FieldOfView();
}

void SetView(Engine::Camera& camera, float view) {
    if (camera.Orthographic()) {
        camera.SetOrthographicSize(view);
    } else {
        camera.SetFieldOfView(view);
    }
}
}  // namespace

Engine::Routine CameraSwipeMove::EaseIn() {
    const float target = ViewOf(*_camera);
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::FixedDeltaTime() * _easeRate) {
        // The camera can go away between two fixed steps, so it is checked again after each wait.
        if (!_camera) {
            co_return;
        }
        // With a target of 60 and the default _easeFrom, the view runs from 90 down to 60.
        SetView(*_camera, Engine::Mathf::Lerp(_easeFrom * target, target, Engine::Mathf::Clamp01(t)));
        co_await Engine::WaitForFixedUpdate{};
    }
    if (_camera) {
        // The loop stops before t reaches 1, so the exact target is set here.
        SetView(*_camera, target);
    }
}

void CameraSwipeMove::Update() {
    if (Engine::Input::TouchCount() == 0 || !CanMove || !BuildControl::CanBuild) {
        IsMove = false;
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) {
        IsMove = false;
        return;
    }
    // The base is seen diagonally: a swipe up the screen runs along the grid's diagonal.
    const Engine::Quaternion turn = glm::angleAxis(45.0f * Engine::Mathf::Deg2Rad, Engine::Vector3(0, 1, 0));
    // A swipe of (0, 10) becomes about (7.07, 0, 7.07).
    Engine::Vector3 v = turn * Engine::Vector3(touch.deltaPosition.x, 0.0f, touch.deltaPosition.y);
    if (_camera) {
        const Engine::Vector3 p = _camera->GetTransform().Position();
        const Engine::Vector3 away = p - kMiddle;
        if (glm::dot(away, away) > kMaxDistance * kMaxDistance) {
            // Drops the finger's motion: at p.x = 40 this gives 12, which the subtraction below
            // turns into a move back.
            v = Engine::Vector3(0.3f * p.x, 0.0f, 0.3f * p.z);
        }
    }
    // One frame moves the rig by at most one unit, however fast the swipe.
    const Engine::Vector3 m = Engine::Mathf::ClampMagnitude(v * Engine::Time::DeltaTime() * _speed, 1.0f);
    // Compares a squared length, so steps under about 0.03 units are ignored.
    if (glm::dot(m, m) <= 0.001f || _transf == nullptr || touch.phase == Engine::TouchPhase::Stationary) {
        return;
    }
    _transf->SetPosition(_transf->Position() - m);
    if (touch.phase == Engine::TouchPhase::Moved) {
        IsMove = true;
    }
}
