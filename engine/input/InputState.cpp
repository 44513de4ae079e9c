/*
 * Holds the current input and moves it forward one frame per Poll. A poll first clears what lasted
 * one frame, then runs through the queue, where Apply hands each event to the setter for its key,
 * button or touch, and last updates the axes from the held keys. The setters report whether they
 * changed anything, and that answer decides whether later events for the same subject must wait.
 * Touches can also drive the mouse position and button 0 through the primary finger.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

namespace {
// Keeps equal codes apart: key 1, button 1 and finger 1 are different subjects and do not block
// each other.
enum Category { kKeyCategory, kButtonCategory, kTouchCategory, kFreeCategory };

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
}  // namespace

InputState& InputState::Instance() {
    static InputState state;
    return state;
}

// The first key of each pair steers towards -1 and the second towards 1, so A gives -1 and D gives
// 1.
InputState::InputState()
    : _axes{InputAxis("Horizontal", KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow),
            InputAxis("Vertical", KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow)} {}

std::size_t InputState::ButtonIndex(int button) {
    if (button < 0 || button >= kMouseButtonCount) {
        throw std::logic_error("Mouse button " + std::to_string(button) + " does not exist (0 to 2)");
    }
    return static_cast<std::size_t>(button);
}

const InputAxis& InputState::Axis(std::string_view name) const {
    for (const InputAxis& axis : _axes) {
        if (axis.Name() == name) {
            return axis;
        }
    }
    throw std::logic_error("Input axis '" + std::string(name) + "' is not set up");
}

// The enqueue observer stays set, so a recording goes on across a reset. The two scratch lists
// need no clearing here because Poll empties them before use.
void InputState::Reset() {
    _keys.reset();
    _keysDown.reset();
    _keysUp.reset();
    _buttons.reset();
    _buttonsDown.reset();
    _buttonsUp.reset();
    _mousePosition = Vector2(0.0f);
    _mouseScrollDelta = Vector2(0.0f);
    _touches.clear();
    _primaryFinger.reset();
    for (InputAxis& axis : _axes) {
        axis.Reset();
    }
    _joystick.reset();
    _queue.clear();
    _simulateMouse = true;
}

void InputState::Poll(float deltaSeconds) {
    BeginFrame();
    _changed.clear();
    _waiting.clear();
    for (const QueuedEvent& event : _queue) {
        const Subject subject = SubjectOf(event);
        // Once a subject has changed, all its later events wait, which keeps them in order. Press,
        // release, press of one key therefore takes three polls, one change in each.
        const bool blocked = subject.category != kFreeCategory &&
                             std::find(_changed.begin(), _changed.end(), subject) != _changed.end();
        if (blocked) {
            _waiting.push_back(event);
        } else if (Apply(event)) {
            _changed.push_back(subject);
        }
    }
    // The events held back become the queue for the next poll, ahead of anything queued later. The
    // old queue is left in the scratch list until the next poll clears it.
    _queue.swap(_waiting);
    // Runs after the events, so a key pressed in this poll already steers in this frame.
    for (InputAxis& axis : _axes) {
        axis.Update(_keys, deltaSeconds);
    }
}

void InputState::BeginFrame() {
    _keysDown.reset();
    _keysUp.reset();
    _buttonsDown.reset();
    _buttonsUp.reset();
    _mouseScrollDelta = Vector2(0.0f);
    // A finished touch stays listed for the frame in which it ended, so that readers can see its
    // last phase, and goes only now.
    std::erase_if(_touches, [](const Touch& touch) { return IsOver(touch.phase); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0.0f);
    }
}

InputState::Subject InputState::SubjectOf(const QueuedEvent& event) {
    switch (event.kind) {
        case EventKind::KeyPress:
        case EventKind::KeyRelease:
            return {kKeyCategory, event.code};
        case EventKind::ButtonPress:
        case EventKind::ButtonRelease:
            return {kButtonCategory, event.code};
        case EventKind::TouchBegin:
        case EventKind::TouchMove:
        case EventKind::TouchEnd:
        case EventKind::TouchCancel:
            return {kTouchCategory, event.code};
        // Mouse moves, scrolls and joystick events never wait. A mouse move queued behind a
        // waiting button release thus takes effect before that release.
        default:
            return {kFreeCategory, 0};
    }
}

bool InputState::Apply(const QueuedEvent& event) {
    switch (event.kind) {
        case EventKind::KeyPress:
            return SetKey(static_cast<KeyCode>(event.code), true);
        case EventKind::KeyRelease:
            return SetKey(static_cast<KeyCode>(event.code), false);
        case EventKind::ButtonPress:
            return SetButton(event.code, true);
        case EventKind::ButtonRelease:
            return SetButton(event.code, false);
        case EventKind::MouseMove:
            _mousePosition = event.position;
            return false;
        case EventKind::MouseScroll:
            _mouseScrollDelta += event.position;
            return false;
        case EventKind::TouchBegin:
            return BeginTouch(event.code, event.position);
        case EventKind::TouchMove:
            MoveTouch(event.code, event.position);
            return false;
        case EventKind::TouchEnd:
            return EndTouch(event.code, TouchPhase::Ended);
        case EventKind::TouchCancel:
            return EndTouch(event.code, TouchPhase::Canceled);
        case EventKind::JoystickSet:
            _joystick = event.position;
            return false;
        case EventKind::JoystickRelease:
            _joystick.reset();
            return false;
    }
    return false;
}

bool InputState::SetKey(KeyCode key, bool down) {
    const std::size_t index = Index(key);
    // Repeating the current state sets no one-frame flag and does not block the key, so a repeated
    // press of a held key is not seen as a new one.
    if (_keys.test(index) == down) {
        return false;
    }
    _keys.set(index, down);
    (down ? _keysDown : _keysUp).set(index);
    return true;
}

bool InputState::SetButton(int button, bool down) {
    const std::size_t index = ButtonIndex(button);
    if (_buttons.test(index) == down) {
        return false;
    }
    _buttons.set(index, down);
    (down ? _buttonsDown : _buttonsUp).set(index);
    return true;
}

bool InputState::BeginTouch(int fingerId, Vector2 position) {
    if (FindLiveTouch(fingerId) != nullptr) {
        Log::Error("Input: finger " + std::to_string(fingerId) + " is already down");
        return false;
    }
    // Checked before the new touch is added, which would otherwise count itself. If the first
    // finger lifts while a second stays down, a third finger does not take over the mouse.
    if (_simulateMouse && !AnyLiveTouch()) {
        _primaryFinger = fingerId;
        _mousePosition = position;
        SetButton(0, true);
    }
    _touches.push_back(Touch{fingerId, TouchPhase::Began, position, Vector2(0.0f)});
    return true;
}

void InputState::MoveTouch(int fingerId, Vector2 position) {
    Touch* touch = FindLiveTouch(fingerId);
    if (touch == nullptr) {
        Log::Error("Input: finger " + std::to_string(fingerId) + " moved without being down");
        return;
    }
    // Several moves in one poll add up: from x = 0 to 3 and then to 5 gives a delta of 5. As a
    // move never blocks the finger, an end queued behind it can apply in the same poll and keeps
    // this delta.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    if (touch->phase == TouchPhase::Stationary) {
        touch->phase = TouchPhase::Moved;
    }
    if (_primaryFinger == fingerId) {
        _mousePosition = position;
    }
}

bool InputState::EndTouch(int fingerId, TouchPhase phase) {
    Touch* touch = FindLiveTouch(fingerId);
    if (touch == nullptr) {
        Log::Error("Input: finger " + std::to_string(fingerId) + " lifted without being down");
        return false;
    }
    touch->phase = phase;
    // Tests the primary finger and not the simulation setting, so button 0 is still released when
    // simulation was switched off while the finger was down.
    if (_primaryFinger == fingerId) {
        _primaryFinger.reset();
        SetButton(0, false);
    }
    return true;
}

// Skips touches that ended this frame though they are still listed. The pointer leads into the
// touch list, so it must not be kept once touches are added or removed.
Touch* InputState::FindLiveTouch(int fingerId) {
    const auto found = std::find_if(_touches.begin(), _touches.end(), [fingerId](const Touch& touch) {
        return touch.fingerId == fingerId && !IsOver(touch.phase);
    });
    return found == _touches.end() ? nullptr : &*found;
}

bool InputState::AnyLiveTouch() const {
    return std::any_of(_touches.begin(), _touches.end(),
                       [](const Touch& touch) { return !IsOver(touch.phase); });
}

}  // namespace Engine
