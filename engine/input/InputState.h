#pragma once
#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/InputAxis.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace Engine {

// The engine's input as of the current frame, and the events waiting for the next poll. Input
// reads it; InputInjector (tests, the autopilot, the platform's event pump) queues events into it.
// A poll applies the queued events in order, except that an event for a key, button or finger that
// already changed in this poll waits for the next one: a press and a release queued together give
// one frame with the key down and the next frame with it up.
class InputState {
public:
    static constexpr int kMouseButtonCount = 3;

    enum class EventKind {
        KeyPress,
        KeyRelease,
        ButtonPress,
        ButtonRelease,
        MouseMove,
        MouseScroll,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        JoystickSet,
        JoystickRelease
    };
    struct QueuedEvent {
        EventKind kind;
        int code = 0;  // key, mouse button or finger id
        Vector2 position{0.0f};
    };

    static InputState& Instance();

    void Enqueue(const QueuedEvent& event) {
        if (_onEnqueue) {
            _onEnqueue(event);
        }
        _queue.push_back(event);
    }
    // Sees every event as it is queued (an input recording); an empty function stops it.
    void SetEnqueueObserver(std::function<void(const QueuedEvent&)> observer) {
        _onEnqueue = std::move(observer);
    }
    // Starts a frame: clears the one-frame flags, retires finished touches, applies the queue and
    // advances the axes by `deltaSeconds`.
    void Poll(float deltaSeconds);
    void Reset();

    bool Key(KeyCode key) const { return _keys.test(Index(key)); }
    bool KeyDown(KeyCode key) const { return _keysDown.test(Index(key)); }
    bool KeyUp(KeyCode key) const { return _keysUp.test(Index(key)); }
    bool AnyKeyDown() const { return _keysDown.any(); }
    bool Button(int button) const { return _buttons.test(ButtonIndex(button)); }
    bool ButtonDown(int button) const { return _buttonsDown.test(ButtonIndex(button)); }
    bool ButtonUp(int button) const { return _buttonsUp.test(ButtonIndex(button)); }
    Vector2 MousePosition() const { return _mousePosition; }
    // The wheel's turn this frame: y > 0 away from the player, x > 0 to the right; every scroll
    // queued for the frame adds up.
    Vector2 MouseScrollDelta() const { return _mouseScrollDelta; }
    const std::vector<Touch>& Touches() const { return _touches; }
    const InputAxis& Axis(std::string_view name) const;
    const std::optional<Vector2>& Joystick() const { return _joystick; }
    // Whether a touch that starts with no other finger down also works mouse button 0.
    bool SimulateMouseWithTouches() const { return _simulateMouse; }
    void SetSimulateMouseWithTouches(bool simulate) { _simulateMouse = simulate; }
    bool HasPendingEvents() const { return !_queue.empty(); }

private:
    // What an event changes, so that a second change of the same thing can wait.
    struct Subject {
        int category;
        int code;
        bool operator==(const Subject&) const = default;
    };

    InputState();
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    static std::size_t ButtonIndex(int button);
    static Subject SubjectOf(const QueuedEvent& event);

    void BeginFrame();
    // Applies one event; false when it changed nothing that blocks its subject.
    bool Apply(const QueuedEvent& event);
    bool SetKey(KeyCode key, bool down);
    bool SetButton(int button, bool down);
    bool BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    bool EndTouch(int fingerId, TouchPhase phase);
    Touch* FindLiveTouch(int fingerId);
    bool AnyLiveTouch() const;

    std::bitset<kKeyCodeCount> _keys;
    std::bitset<kKeyCodeCount> _keysDown;
    std::bitset<kKeyCodeCount> _keysUp;
    std::bitset<kMouseButtonCount> _buttons;
    std::bitset<kMouseButtonCount> _buttonsDown;
    std::bitset<kMouseButtonCount> _buttonsUp;
    Vector2 _mousePosition{0.0f};
    Vector2 _mouseScrollDelta{0.0f};
    std::vector<Touch> _touches;
    std::optional<int> _primaryFinger;
    std::array<InputAxis, 2> _axes;
    std::optional<Vector2> _joystick;
    std::vector<QueuedEvent> _queue;
    std::vector<QueuedEvent> _waiting;
    std::vector<Subject> _changed;
    bool _simulateMouse = true;
    std::function<void(const QueuedEvent&)> _onEnqueue;
};

}  // namespace Engine
