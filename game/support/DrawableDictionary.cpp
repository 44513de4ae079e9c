/*
 * Converts colours to packed integers and back, rounding each channel to one of 256 steps.
 */
#include "game/support/DrawableDictionary.h"

#include <algorithm>
#include <bit>

#include "engine/math/Mathf.h"

namespace Voral::Utility {

namespace {
std::uint32_t Channel(float value) {
    return static_cast<std::uint32_t>(Engine::Mathf::RoundToInt(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

float Unpacked(std::uint32_t bits, int shift) {
    return static_cast<float>((bits >> shift) & 0xFFu) / 255.0f;
}
}  // namespace

std::int32_t DrawableDictionary::Converter::ToInt(Engine::Color color) {
    // Opaque red packs to 0xFFFF0000, which is -65536 as a signed integer. A channel of 0.5
    // becomes 127.5, rounds to 128 and reads back as about 0.502.
    const std::uint32_t packed =
        Channel(color.a) << 24 | Channel(color.r) << 16 | Channel(color.g) << 8 | Channel(color.b);
    return std::bit_cast<std::int32_t>(packed);
}

Engine::Color DrawableDictionary::Converter::ToColor(std::int32_t value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return {Unpacked(bits, 16), Unpacked(bits, 8), Unpacked(bits, 0), Unpacked(bits, 24)};
}

}  // namespace Voral::Utility
