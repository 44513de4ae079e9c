/*
 * Answers every query by forwarding it to the one shared InputState, so nothing is stored here.
 * The frame loop calls Poll first, which applies the events queued so far, and the queries then
 * read that result for the rest of the frame. An event queued between two polls shows up only
 * after the next one.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputState.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
InputState& State() {
    return InputState::Instance();
}
}  // namespace

int Input::TouchCount() {
    return static_cast<int>(State().Touches().size());
}

// The index is a place in this frame's list, not a finger id, and touches that ended this frame
// still count.
Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = State().Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::logic_error("Input::GetTouch: index " + std::to_string(index) + " is out of range");
    }
    return touches[static_cast<std::size_t>(index)];
}

// Refers to the live list, which the next Poll or Reset changes; copy it to keep touches across
// frames.
const std::vector<Touch>& Input::Touches() {
    return State().Touches();
}

bool Input::GetMouseButton(int button) {
    return State().Button(button);
}

bool Input::GetMouseButtonDown(int button) {
    return State().ButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    return State().ButtonUp(button);
}

Vector2 Input::MousePosition() {
    return State().MousePosition();
}

Vector2 Input::MouseScrollDelta() {
    return State().MouseScrollDelta();
}

bool Input::SimulateMouseWithTouches() {
    return State().SimulateMouseWithTouches();
}

void Input::SetSimulateMouseWithTouches(bool simulate) {
    State().SetSimulateMouseWithTouches(simulate);
}

bool Input::GetKey(KeyCode key) {
    return State().Key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return State().KeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return State().KeyUp(key);
}

bool Input::AnyKeyDown() {
    return State().AnyKeyDown();
}

float Input::GetAxis(std::string_view name) {
    return State().Axis(name).Value();
}

float Input::GetAxisRaw(std::string_view name) {
    return State().Axis(name).RawValue();
}

std::optional<Vector2> Input::InjectedJoystick() {
    return State().Joystick();
}

void Input::Poll() {
    // Input runs on real time: a paused game still reads its keys.
    State().Poll(Time::UnscaledDeltaTime());
}

void Input::Reset() {
    State().Reset();
}

}  // namespace Engine
