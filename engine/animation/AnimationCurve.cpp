/*
 * Builds curves from keys and samples them between neighbouring keys. The constructor and AddKey
 * both keep _keys in time order, which the binary searches in Evaluate and AddKey depend on.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order; unlike AddKey, this lets such
    // duplicates in.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so one key with the start value remains and valueEnd
    // is dropped.
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, slope, slope}, Keyframe{timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    }
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The two end checks leave a time between the first and last keys, so next has a key before
    // it. It is the first key later than time, which keeps span above zero even where keys share a
    // time.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    const float span = to.time - from.time;
    // An infinite slope multiplied by a zero weight would give NaN, so a step is handled before
    // the blend.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, so span scales them to the 0 to 1 range of s.
    // EaseInOut(0, 0, 2, 10) at 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    // Finds the first key not earlier than the new one: the only place to look for a duplicate,
    // and the insertion point that keeps the order.
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != _keys.end() && at->time == key.time) {
        return -1;
    }
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) {
        throw std::logic_error("AnimationCurve: no key at that index");
    }
    _keys.erase(_keys.begin() + index);
}

}  // namespace Engine
