/*
 * Turns colour text into float channels and back, and blends colours. ParseHtml sends text
 * starting with '#' to ParseHex and looks anything else up in the name table; both end in
 * FromRgba, which unpacks a 32-bit value. The way out runs each channel through ToByte and then
 * Hex. Text that fits neither form gives nullopt.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

struct NamedColor {
    std::string_view name;
    // Red sits in the highest byte and alpha in the lowest, the order FromRgba unpacks.
    std::uint32_t rgba;
};

// The names rich text and HTML colour parsing accept; "green" is the web's dark green.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffffff},   {"black", 0x000000ff},     {"blue", 0x0000ffff},    {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},  {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},    {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff}, {"navy", 0x000080ff},      {"olive", 0x808000ff},   {"orange", 0xffa500ff},
    {"purple", 0x800080ff}, {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},  {"teal", 0x008080ff},
    {"white", 0xffffffff},  {"yellow", 0xffff00ff},
}};

Color FromRgba(std::uint32_t rgba) {
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xffu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // tolower is undefined for most negative values, which a plain char may hold, hence the
    // unsigned cast.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

// Rejects a bad digit first, then a bad length. More than eight digits wrap the value, but the
// switch refuses that length, as it does zero digits.
std::optional<Color> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    switch (digits.size()) {
        case 3:
        case 4: {
            // Each short digit stands for a doubled one: #F80 is #FF8800.
            std::uint32_t wide = 0;
            for (char c : digits) {
                const auto digit = static_cast<std::uint32_t>(HexDigit(c));
                wide = (wide << 8) | (digit << 4) | digit;
            }
            // Without an alpha digit the colour is opaque: #F80 becomes 0xFF8800FF.
            return FromRgba(digits.size() == 3 ? (wide << 8) | 0xffu : wide);
        }
        case 6:
            return FromRgba((value << 8) | 0xffu);
        case 8:
            return FromRgba(value);
        default:
            return std::nullopt;
    }
}

int ToByte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The high four bits come first: 165 gives A5.
std::string Hex(int byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 0xf]};
}

}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        return ParseHex(text.substr(1));
    }
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Names must match whole, so surrounding spaces make the lookup fail.
    for (const NamedColor& named : kNamedColors) {
        if (named.name == lower) {
            return FromRgba(named.rgba);
        }
    }
    return std::nullopt;
}

std::string Color::ToHtmlRgb() const {
    return Hex(ToByte(r)) + Hex(ToByte(g)) + Hex(ToByte(b));
}

std::string Color::ToHtmlRgba() const {
    return ToHtmlRgb() + Hex(ToByte(a));
}

Color Color::Lerp(Color from, Color to, float t) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    const auto mix = [k](float x, float y) { return x + (y - x) * k; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace Engine
