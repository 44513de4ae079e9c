#pragma once
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A value between a minimum and a maximum (rounded to whole numbers when asked), set by code or by
// pressing and dragging along the widget. A change of the value raises OnValueChanged;
// SetValueWithoutNotify changes it quietly.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> OnValueChanged;

    float MinValue() const { return _min; }
    void SetMinValue(float min);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // Where the value lies between minimum and maximum, in [0, 1].
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Set(float value, bool notify);
    float Constrained(float value) const;
    void SetFromPointer(Vector2 position);

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
};

}  // namespace Engine
