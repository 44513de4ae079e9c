/*
 * Gathers input frame by frame and hands it back for replay, in memory or as JSON. While
 * recording, input collects in one open frame, and Close moves it into the list under a frame
 * number. For replay, At walks that list with a cursor that only moves forward, so frames must be
 * added in ascending order, whether by Close or by AddFrameJson. FrameJson and AddFrameJson carry
 * a frame through JSON, with floats written as integer bit patterns.
 */
#include "engine/input/InputTape.h"

#include <bit>

namespace Engine {

namespace {

// Comparing bits rather than floats lets a NaN equal itself and keeps 0.0 apart from -0.0.
bool SameEvent(const InputState::QueuedEvent& a, const InputState::QueuedEvent& b) {
    return a.kind == b.kind && a.code == b.code &&
           InputTape::Bits(a.position.x) == InputTape::Bits(b.position.x) &&
           InputTape::Bits(a.position.y) == InputTape::Bits(b.position.y);
}

}  // namespace

bool InputTape::Frame::operator==(const Frame& other) const {
    const auto sameSteer = [](const std::optional<Vector3>& a, const std::optional<Vector3>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (Bits(a->x) == Bits(b->x) && Bits(a->y) == Bits(b->y) && Bits(a->z) == Bits(b->z)));
    };
    // The size check has to come before std::equal, which reads as many elements from the other
    // list as this one holds.
    return index == other.index && events.size() == other.events.size() &&
           std::equal(events.begin(), events.end(), other.events.begin(), SameEvent) &&
           sameSteer(steer, other.steer) && presses == other.presses;
}

// The pattern passes through an unsigned 32-bit value, so the result is never negative: 1.0f gives
// 1065353216 and -1.0f gives 3212836224.
std::int64_t InputTape::Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

float InputTape::FromBits(std::int64_t bits) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}

void InputTape::Close(std::int64_t index) {
    if (!_open.events.empty() || _open.steer || !_open.presses.empty()) {
        _open.index = index;
        _frames.push_back(std::move(_open));
    }
    // A moved-from optional still holds a value, so without this reset the next frame would look
    // steered.
    _open = Frame{};
}

// With frames 3 and 7 recorded, At(5) stops at 7 and returns null, and At(7) then returns it. The
// cursor stays on a match, so asking again gives the same frame. The pointer holds until the next
// frame is appended, which may move the vector's storage.
const InputTape::Frame* InputTape::At(std::int64_t index) {
    while (_cursor < _frames.size() && _frames[_cursor].index < index) {
        ++_cursor;
    }
    return _cursor < _frames.size() && _frames[_cursor].index == index ? &_frames[_cursor] : nullptr;
}

JsonValue InputTape::FrameJson(const Frame& frame) const {
    JsonValue record = JsonValue::MakeObject();
    record.Set("frame", frame.index);
    if (!frame.events.empty()) {
        JsonValue events = JsonValue::MakeArray();
        for (const InputState::QueuedEvent& event : frame.events) {
            JsonValue entry = JsonValue::MakeArray();
            entry.Append(static_cast<int>(event.kind));
            entry.Append(event.code);
            entry.Append(Bits(event.position.x));
            entry.Append(Bits(event.position.y));
            events.Append(std::move(entry));
        }
        record.Set("events", std::move(events));
    }
    if (frame.steer) {
        JsonValue steer = JsonValue::MakeArray();
        steer.Append(Bits(frame.steer->x));
        steer.Append(Bits(frame.steer->y));
        steer.Append(Bits(frame.steer->z));
        record.Set("steer", std::move(steer));
    }
    if (!frame.presses.empty()) {
        JsonValue presses = JsonValue::MakeArray();
        for (const std::string& path : frame.presses) {
            presses.Append(path);
        }
        record.Set("presses", std::move(presses));
    }
    return record;
}

// The frame is built aside and appended last, so a refused record leaves the tape as it was.
bool InputTape::AddFrameJson(const JsonValue& record) {
    std::int64_t index = 0;
    if (!record["frame"].TryGet(index)) {
        return false;
    }
    Frame frame;
    frame.index = index;
    constexpr int kLastKind = static_cast<int>(InputState::EventKind::JoystickRelease);
    for (const JsonValue& entry : record["events"].Elements()) {
        int kind = -1;
        std::int64_t x = 0;
        std::int64_t y = 0;
        InputState::QueuedEvent event{};
        if (entry.Size() != 4 || !entry[0].TryGet(kind) || kind < 0 || kind > kLastKind ||
            !entry[1].TryGet(event.code) || !entry[2].TryGet(x) || !entry[3].TryGet(y)) {
            return false;
        }
        event.kind = static_cast<InputState::EventKind>(kind);
        event.position = {FromBits(x), FromBits(y)};
        frame.events.push_back(event);
    }
    if (const JsonValue* steer = record.Find("steer")) {
        std::int64_t bits[3] = {0, 0, 0};
        if (steer->Size() != 3 || !(*steer)[0].TryGet(bits[0]) || !(*steer)[1].TryGet(bits[1]) ||
            !(*steer)[2].TryGet(bits[2])) {
            return false;
        }
        frame.steer = Vector3(FromBits(bits[0]), FromBits(bits[1]), FromBits(bits[2]));
    }
    for (const JsonValue& path : record["presses"].Elements()) {
        std::string text;
        if (!path.TryGet(text)) {
            return false;
        }
        frame.presses.push_back(std::move(text));
    }
    _frames.push_back(std::move(frame));
    return true;
}

}  // namespace Engine
