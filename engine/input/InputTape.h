#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Vector.h"

namespace Engine {

// The input of a run, frame by frame, to play it again: the device events queued for each frame
// (keys, buttons, touches, the on-screen joystick), and what a hand outside the device did — a
// steering direction written straight to the ship and the controls pressed, named by their path.
// Frames are counted by input polls from the first one; frames with nothing new are left out.
// Floats are kept as their bits, so a replay reads back exactly what was recorded.
class InputTape {
public:
    struct Frame {
        std::int64_t index = 0;
        std::vector<InputState::QueuedEvent> events;
        std::optional<Vector3> steer;
        std::vector<std::string> presses;
        bool operator==(const Frame&) const;
    };

    // Recording: events go to the frame being gathered until Close closes it as frame `index`.
    void AddEvent(const InputState::QueuedEvent& event) { _open.events.push_back(event); }
    void SetSteer(Vector3 direction) { _open.steer = direction; }
    void AddPress(std::string path) { _open.presses.push_back(std::move(path)); }
    void Close(std::int64_t index);

    const std::vector<Frame>& Frames() const { return _frames; }
    // The recorded frame `index`, or null when nothing happened on it; frames must be asked for in
    // increasing order.
    const Frame* At(std::int64_t index);

    JsonValue FrameJson(const Frame& frame) const;
    // Appends a frame read back from FrameJson; false when the record is not one.
    bool AddFrameJson(const JsonValue& record);

    static std::int64_t Bits(float value);
    static float FromBits(std::int64_t bits);

private:
    std::vector<Frame> _frames;
    Frame _open;
    std::size_t _cursor = 0;
};

}  // namespace Engine
