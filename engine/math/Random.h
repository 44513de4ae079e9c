#pragma once
#include <cstdint>

#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector.h"

namespace Engine {

// The engine-wide random generator that game code draws from. Seeded unpredictably at start-up
// until InitState is called (the command line's --seed does, and so does every test that draws).
// State and SetState let a caller save the sequence and resume it. Main thread only.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static RandomGenerator::State State();
    static void SetState(const RandomGenerator::State& state);

    // Same ranges as RandomGenerator's.
    static float Value();
    static int Range(int a, int b);
    static float Range(float a, float b);
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion Rotation();

private:
    static RandomGenerator& Generator();
};

}  // namespace Engine
