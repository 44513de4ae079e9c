/*
 * Turns the held keys into a raw direction and a smoothed value that follows it over time. Update
 * does the work and stores both; the getters only read what the last Update left.
 */
#include "engine/input/InputAxis.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {
bool Held(const std::bitset<kKeyCodeCount>& held, KeyCode key) {
    return held.test(static_cast<std::size_t>(key));
}
}  // namespace

InputAxis::InputAxis(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative,
                     KeyCode altPositive)
    : _name(std::move(name)),
      _negative(negative),
      _positive(positive),
      _altNegative(altNegative),
      _altPositive(altPositive) {}

void InputAxis::Update(const std::bitset<kKeyCodeCount>& held, float deltaSeconds) {
    const bool positive = Held(held, _positive) || Held(held, _altPositive);
    const bool negative = Held(held, _negative) || Held(held, _altNegative);
    // Opposite keys held together cancel to 0, and the value then falls back as if none were held.
    _raw = static_cast<float>(positive) - static_cast<float>(negative);
    if (_raw == 0.0f) {
        _value = Mathf::MoveTowards(_value, 0.0f, kGravity * deltaSeconds);
        return;
    }
    // Reversing starts from rest, so steering the other way answers at once.
    if (_value != 0.0f && std::signbit(_value) != std::signbit(_raw)) {
        _value = 0.0f;
    }
    // From rest, a step of 0.1 s gives 0.3, and the full 1 is reached after about a third of a
    // second.
    _value = Mathf::MoveTowards(_value, _raw, kSensitivity * deltaSeconds);
}

float InputAxis::Value() const {
    return std::fabs(_value) < kDeadZone ? 0.0f : _value;
}

void InputAxis::Reset() {
    _value = 0.0f;
    _raw = 0.0f;
}

}  // namespace Engine
