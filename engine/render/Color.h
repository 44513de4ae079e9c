#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// An RGBA colour with float channels in [0, 1] (values outside are kept, as for HDR tints).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (case-insensitive) or a colour name of the rich-text
    // set ("red", "green" = #008000, "orange", ...); nothing for anything else.
    static std::optional<Color> ParseHtml(std::string_view text);
    // "RRGGBB" and "RRGGBBAA" in upper-case hex, channels clamped and rounded to bytes.
    std::string ToHtmlRgb() const;
    std::string ToHtmlRgba() const;

    // t is clamped to [0, 1].
    static Color Lerp(Color from, Color to, float t);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

}  // namespace Engine
