#pragma once
#include <array>
#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {

// A seedable xorshift128 generator. The same seed gives the same sequence on every platform and
// standard library: only integer steps and correctly rounded float operations are used.
class RandomGenerator {
public:
    struct State {
        std::array<std::uint32_t, 4> words{};
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(std::uint32_t seed);

    void InitState(std::uint32_t seed);
    State GetState() const { return _state; }
    // Throws std::logic_error for the all-zero state, from which xorshift never leaves.
    void SetState(const State& state);

    // In [0, 1], both ends included.
    float Value();
    // In [a, b) for a < b, in (b, a] for b < a, and a when they are equal.
    int Range(int a, int b);
    // Between a and b, both included, in either order.
    float Range(float a, float b);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    // A rotation drawn uniformly from all rotations.
    Quaternion Rotation();

private:
    std::uint32_t Next();
    // Uniform in [0, span), span > 0.
    std::uint32_t Below(std::uint32_t span);
    // Uniform in [-1, 1].
    float Signed();

    State _state;
};

}  // namespace Engine
