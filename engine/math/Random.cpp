/*
 * Forwards every call to one process-wide RandomGenerator, so all callers draw from a single
 * sequence and the order of calls decides what each gets.
 */
#include "engine/math/Random.h"

#include <random>

namespace Engine {

RandomGenerator& Random::Generator() {
    // Built on first use with an unpredictable seed. Only this construction is thread-safe; the
    // draws that follow take no lock.
    static RandomGenerator generator(std::random_device{}());
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Generator().InitState(seed);
}

RandomGenerator::State Random::State() {
    return Generator().GetState();
}

void Random::SetState(const RandomGenerator::State& state) {
    Generator().SetState(state);
}

float Random::Value() {
    return Generator().Value();
}

int Random::Range(int a, int b) {
    return Generator().Range(a, b);
}

float Random::Range(float a, float b) {
    return Generator().Range(a, b);
}

Vector2 Random::InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}

Vector3 Random::InsideUnitSphere() {
    return Generator().InsideUnitSphere();
}

Vector3 Random::OnUnitSphere() {
    return Generator().OnUnitSphere();
}

Quaternion Random::Rotation() {
    return Generator().Rotation();
}

}  // namespace Engine
