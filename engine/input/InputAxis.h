#pragma once
#include <bitset>
#include <string>

#include "engine/input/KeyCode.h"

namespace Engine {

// A virtual axis driven by two pairs of keys (negative and positive). The raw value is -1, 0 or 1;
// the smoothed value moves towards it at `kSensitivity` per second while a key is held, falls back
// to 0 at `kGravity` per second once none is, and snaps to 0 first when the direction reverses.
class InputAxis {
public:
    static constexpr float kSensitivity = 3.0f;
    static constexpr float kGravity = 3.0f;
    // Smoothed values closer to 0 than this read as 0.
    static constexpr float kDeadZone = 0.001f;

    InputAxis(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive);

    const std::string& Name() const { return _name; }
    void Update(const std::bitset<kKeyCodeCount>& held, float deltaSeconds);
    float Value() const;
    float RawValue() const { return _raw; }
    void Reset();

private:
    std::string _name;
    KeyCode _negative;
    KeyCode _positive;
    KeyCode _altNegative;
    KeyCode _altPositive;
    float _value = 0.0f;
    float _raw = 0.0f;
};

}  // namespace Engine
