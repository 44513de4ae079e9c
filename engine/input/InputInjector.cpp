/*
 * Turns each call into events on InputState's queue and changes no input state itself. Keys and
 * mouse buttons are checked here, so a bad one throws at the caller and is never queued; finger
 * ids are passed on unchecked. The order of calls matters, since the next poll works through the
 * queue in that order.
 */
#include "engine/input/InputInjector.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputState.h"

namespace Engine {

namespace {
using Kind = InputState::EventKind;

void Queue(Kind kind, int code = 0, Vector2 position = Vector2(0.0f)) {
    InputState::Instance().Enqueue({kind, code, position});
}

// None and anything from Count up are refused, because the number later indexes the key bitsets.
int KeyIndex(KeyCode key) {
    if (key == KeyCode::None || key >= KeyCode::Count) {
        throw std::logic_error("InputInjector: not a key");
    }
    return static_cast<int>(key);
}

int Button(int button) {
    if (button < 0 || button >= InputState::kMouseButtonCount) {
        throw std::logic_error("InputInjector: mouse button " + std::to_string(button) + " does not exist");
    }
    return button;
}
}  // namespace

void InputInjector::PressKey(KeyCode key) {
    Queue(Kind::KeyPress, KeyIndex(key));
}

void InputInjector::ReleaseKey(KeyCode key) {
    Queue(Kind::KeyRelease, KeyIndex(key));
}

// If the key is already down, the press changes nothing, so it does not hold the release back and
// the key goes up in that same poll.
void InputInjector::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void InputInjector::PressMouseButton(int button) {
    Queue(Kind::ButtonPress, Button(button));
}

void InputInjector::ReleaseMouseButton(int button) {
    Queue(Kind::ButtonRelease, Button(button));
}

void InputInjector::MoveMouse(Vector2 screenPosition) {
    Queue(Kind::MouseMove, 0, screenPosition);
}

void InputInjector::ScrollMouse(Vector2 notches) {
    Queue(Kind::MouseScroll, 0, notches);
}

void InputInjector::BeginTouch(int fingerId, Vector2 screenPosition) {
    Queue(Kind::TouchBegin, fingerId, screenPosition);
}

void InputInjector::MoveTouch(int fingerId, Vector2 screenPosition) {
    Queue(Kind::TouchMove, fingerId, screenPosition);
}

// Carries no position: the touch ends where it last was.
void InputInjector::EndTouch(int fingerId) {
    Queue(Kind::TouchEnd, fingerId);
}

void InputInjector::CancelTouch(int fingerId) {
    Queue(Kind::TouchCancel, fingerId);
}

void InputInjector::Tap(Vector2 screenPosition, int fingerId) {
    BeginTouch(fingerId, screenPosition);
    EndTouch(fingerId);
}

void InputInjector::SetJoystick(Vector2 direction) {
    Queue(Kind::JoystickSet, 0, direction);
}

void InputInjector::ReleaseJoystick() {
    Queue(Kind::JoystickRelease);
}

}  // namespace Engine
