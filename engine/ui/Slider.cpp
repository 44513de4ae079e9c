/*
 * Keeps a slider's value within its range and turns pointer positions into values. A press or drag
 * becomes a fraction along the widget's screen rectangle, which SetNormalizedValue maps onto the
 * range. Changing a limit or the whole-number mode runs the current value through Set again, so it
 * can raise OnValueChanged.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

void Slider::SetMinValue(float min) {
    _min = min;
    Set(_value, true);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    Set(_value, true);
}

float Slider::Constrained(float value) const {
    // The limits may be given in reverse, but std::clamp requires low not to exceed high.
    const float low = std::min(_min, _max);
    const float high = std::max(_min, _max);
    const float clamped = std::clamp(value, low, high);
    return _wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrained(value);
    // An unchanged value raises no event, so a listener that writes the same value back does not
    // start a loop.
    if (constrained == _value) {
        return;
    }
    _value = constrained;
    if (notify) {
        OnValueChanged.Raise(_value);
    }
}

float Slider::NormalizedValue() const {
    return Mathf::InverseLerp(_min, _max, _value);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::Lerp(_min, _max, normalized));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::SetFromPointer(Vector2 position) {
    const Rectangle rect = ScreenRect();
    const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    float along = Mathf::InverseLerp(rect.Min()[axis], rect.Max()[axis], position[axis]);
    if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) {
        // Positions are measured from the left or bottom; for a right-to-left slider, a quarter
        // from the left means 0.75.
        along = 1.0f - along;
    }
    SetNormalizedValue(along);
}

}  // namespace Engine
