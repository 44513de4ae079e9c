#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

// The number formats the game's texts use, with the results the game was written against:
// rounding is half away from zero on the decimal digits, and a float is first taken to 7
// significant digits, a double to 15 (so 2.675 as a double prints with "F2" as 2.68). A negative
// value that rounds to zero prints without a sign.
class NumberFormat {
public:
    // A number to format: integers exactly, floats and doubles as described above.
    class Value {
    public:
        template <class T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) Value(T value) {  // NOLINT
            if constexpr (std::is_integral_v<T>) {
                _value = static_cast<std::int64_t>(value);
            } else if constexpr (std::is_same_v<T, float>) {
                _value = value;
            } else {
                _value = static_cast<double>(value);
            }
        }
        const std::variant<std::int64_t, float, double>& Get() const { return _value; }

    private:
        std::variant<std::int64_t, float, double> _value;
    };

    // A composite formatting argument: a number or a text.
    class Argument {
    public:
        template <class T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) Argument(T value)  // NOLINT
            : _value(Value(value)) {}
        Argument(std::string_view text) : _value(std::string(text)) {}  // NOLINT
        Argument(const char* text) : _value(std::string(text)) {}       // NOLINT
        Argument(const std::string& text) : _value(text) {}             // NOLINT
        const std::variant<Value, std::string>& Get() const { return _value; }

    private:
        std::variant<Value, std::string> _value;
    };

    // "0": 2.5 -> "3", -2.5 -> "-3", 0.4 -> "0".
    static std::string Integer(Value value);
    // "00" and the like: at least that many integer digits, 5 -> "05".
    static std::string Digits(Value value, int minimumDigits);
    // "+0": the sign always shown, 12 -> "+12", -3 -> "-3", 0 -> "+0".
    static std::string Signed(Value value);
    // "0%": 0.4 -> "40%".
    static std::string Percent(Value value);
    // "F1", "F2": 1.25f -> "1.3" with one decimal.
    static std::string Fixed(Value value, int decimals);
    // "0/5"-style counts: 1 of 5 -> "1/5".
    static std::string OutOf(Value value, int total);
    // The plain conversion to text: up to 7 (float) or 15 (double) significant digits, exponent
    // notation ("1E-05") for very small or large values.
    static std::string General(Value value);

    // One value in a format: "" or "G" (general), "F<n>", "D<n>", or a custom pattern of '0' and
    // '#' digit places with an optional '.' and decimals, an optional '%' (times 100), a leading '+'
    // (sign always shown) and other characters copied as they are ("0/5" -> "1/5", "0m" -> "12m").
    // Group separators are not supported. An unusable format is logged and general formatting used.
    static std::string Format(Value value, std::string_view format);

    // Composite formatting: "{0}" places argument 0, "{0:00}" with a format, "{0,5}" right-aligned in
    // 5 characters (left-aligned for -5); "{{" and "}}" are braces. A bad placeholder is logged and
    // left in the text as written.
    static std::string Composite(std::string_view pattern, const std::vector<Argument>& arguments);
    template <class... Args>
    static std::string Composite(std::string_view pattern, const Args&... arguments) {
        return Composite(pattern, std::vector<Argument>{Argument(arguments)...});
    }
};

}  // namespace Engine
