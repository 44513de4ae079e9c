#include "engine/math/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// Spreads nearby seeds (1, 2, 3...) over unrelated states, which xorshift alone would not do for
// its first outputs.
std::uint32_t Mix(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x85ebca6bu;
    value ^= value >> 13;
    value *= 0xc2b2ae35u;
    value ^= value >> 16;
    return value;
}

bool IsZero(const RandomGenerator::State& state) {
    return std::all_of(state.words.begin(), state.words.end(), [](std::uint32_t word) { return word == 0; });
}

constexpr std::uint32_t kValueBits = 23;
constexpr float kValueScale = static_cast<float>((1u << kValueBits) - 1);

}  // namespace

RandomGenerator::RandomGenerator(std::uint32_t seed) {
    InitState(seed);
}

// Mix is a bijection and the four inputs differ, so at most one word is zero: the state is valid.
void RandomGenerator::InitState(std::uint32_t seed) {
    for (std::uint32_t i = 0; i < _state.words.size(); ++i) {
        _state.words[i] = Mix(seed + i * 0x9e3779b9u);
    }
}

void RandomGenerator::SetState(const State& state) {
    if (IsZero(state)) {
        throw std::logic_error("RandomGenerator: the all-zero state is not a valid state");
    }
    _state = state;
}

std::uint32_t RandomGenerator::Next() {
    auto& s = _state.words;
    std::uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

// Lemire's multiply-and-reject: exact uniformity without a division in the common case.
std::uint32_t RandomGenerator::Below(std::uint32_t span) {
    std::uint64_t product = static_cast<std::uint64_t>(Next()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Next()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

// Dividing by 2^23 - 1 rather than 2^23 is what lets 1 itself come out.
float RandomGenerator::Value() {
    return static_cast<float>(Next() >> (32 - kValueBits)) / kValueScale;
}

int RandomGenerator::Range(int a, int b) {
    if (a == b) {
        return a;
    }
    const auto wide = [](int value) { return static_cast<std::int64_t>(value); };
    const auto span = static_cast<std::uint32_t>(a < b ? wide(b) - wide(a) : wide(a) - wide(b));
    const std::int64_t offset = Below(span);
    return static_cast<int>(a < b ? wide(a) + offset : wide(a) - offset);
}

// The weighted form ends exactly on a and b; the clamp keeps a rounding step from leaving the range.
float RandomGenerator::Range(float a, float b) {
    const float t = Value();
    return std::clamp(t * b + (1.0f - t) * a, std::min(a, b), std::max(a, b));
}

float RandomGenerator::Signed() {
    return 2.0f * Value() - 1.0f;
}

// Rejection from the enclosing square or cube keeps every draw to plain arithmetic, so results do
// not depend on a platform's sin and cos.
Vector2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        const Vector2 point(Signed(), Signed());
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

Vector3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vector3 point(Signed(), Signed(), Signed());
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

// A point drawn inside the ball has a uniform direction; points too near the centre are redrawn so
// that scaling them to length 1 stays accurate.
Vector3 RandomGenerator::OnUnitSphere() {
    for (;;) {
        const Vector3 point(Signed(), Signed(), Signed());
        const float squared = glm::dot(point, point);
        if (squared > 1e-4f && squared <= 1.0f) {
            return point / std::sqrt(squared);
        }
    }
}

// The same in four dimensions: a uniform point on the unit 3-sphere is a uniform rotation.
Quaternion RandomGenerator::Rotation() {
    for (;;) {
        const Vector4 point(Signed(), Signed(), Signed(), Signed());
        const float squared = glm::dot(point, point);
        if (squared > 1e-4f && squared <= 1.0f) {
            const Vector4 unit = point / std::sqrt(squared);
            return Quaternion(unit.w, unit.x, unit.y, unit.z);
        }
    }
}

}  // namespace Engine
