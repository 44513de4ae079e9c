#include "game/ui/JoystickArea.h"

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Voral::UI {

namespace {
constexpr float kKeyDeadZone = 0.01f;
}

void JoystickArea::SetStick(Engine::Joystick& stick, Engine::GameObject* handle) {
    _stick = &stick;
    // The area alone hands the stick its presses. Switched off, the stick takes none itself, so a
    // press on its ring reaches the area too and the stick comes to the finger there as anywhere
    // else; it still reports the direction the area's presses and drags give it.
    stick.SetEnabled(false);
    _handle = handle;
    _restPosition = stick.GetTransform().LocalPosition();
}

void JoystickArea::Start() {
    if (Engine::Joystick* stick = _stick.Get()) {
        _restPosition = stick->GetTransform().LocalPosition();
    }
}

void JoystickArea::Update() {
    if (!_pointerHeld) {
        FollowKeys();
    }
    ShowHandle();
}

void JoystickArea::OnPointerDown(const Engine::PointerEvent& event) {
    Engine::Joystick* stick = _stick.Get();
    if (stick == nullptr) {
        return;
    }
    if (_keysHeld) {
        stick->OnPointerUp(event);
        _keysHeld = false;
    }
    // Under a canvas a widget's world position is its pivot in screen pixels.
    const Engine::Vector3 at = stick->GetTransform().Position();
    stick->GetTransform().SetPosition({event.position.x, event.position.y, at.z});
    _pointerHeld = true;
    stick->OnPointerDown(event);
}

void JoystickArea::OnDrag(const Engine::PointerEvent& event) {
    if (Engine::Joystick* stick = _stick.Get(); stick != nullptr && _pointerHeld) {
        stick->OnDrag(event);
    }
}

void JoystickArea::OnPointerUp(const Engine::PointerEvent& event) {
    if (_pointerHeld) {
        Release(event);
    }
}

void JoystickArea::OnDisable() {
    if (_pointerHeld || _keysHeld) {
        Release({});
    }
}

void JoystickArea::FollowKeys() {
    Engine::Joystick* stick = _stick.Get();
    if (stick == nullptr) {
        return;
    }
    const Engine::Vector2 axes(Engine::Input::GetAxis("Horizontal"), Engine::Input::GetAxis("Vertical"));
    if (glm::dot(axes, axes) < kKeyDeadZone * kKeyDeadZone) {
        if (_keysHeld) {
            Release({});
        }
        return;
    }
    const Engine::Rectangle rect = stick->ScreenRect();
    Engine::PointerEvent event;
    event.position = rect.Center() + axes * rect.Size() * 0.5f * stick->HandleRange();
    event.pressPosition = rect.Center();
    if (_keysHeld) {
        stick->OnDrag(event);
    } else {
        _keysHeld = true;
        stick->OnPointerDown(event);
    }
}

void JoystickArea::Release(const Engine::PointerEvent& event) {
    _pointerHeld = false;
    _keysHeld = false;
    if (Engine::Joystick* stick = _stick.Get()) {
        stick->OnPointerUp(event);
        stick->GetTransform().SetLocalPosition(_restPosition);
    }
}

void JoystickArea::ShowHandle() {
    Engine::Joystick* stick = _stick.Get();
    Engine::GameObject* handle = _handle.Get();
    if (stick == nullptr || handle == nullptr) {
        return;
    }
    const auto* rect = stick->GetComponent<Engine::RectTransform>();
    const Engine::Vector2 reach = rect != nullptr ? rect->Size() * 0.5f : Engine::Vector2(0.0f);
    const Engine::Vector2 offset = stick->Direction() * reach;
    handle->GetTransform().SetLocalPosition({offset.x, offset.y, 0.0f});
}

}  // namespace Voral::UI
