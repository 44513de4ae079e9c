/*
 * Turns numbers into text by working on decimal digits. A value becomes a Decimal; Apply rounds it
 * as a Pattern asks and joins sign, prefix, magnitude and suffix. The named formats fill in a
 * Pattern themselves, while Format reads one from a string or passes a letter format to Standard;
 * what neither can use is logged and goes to General. Composite copies literal text, sends numbers
 * through Format and pads the results. Nothing is remembered between calls.
 */
#include "engine/ui/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A number as decimal digits: the value is 0.d1 d2 d3 ... times 10^scale. No digits means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
    bool finite = true;
    bool isNan = false;
};

// Leaves one form for each value: 120 arrives as "120" with scale 3 and becomes "12", still with
// scale 3. Zero ends with no digits and scale 0, so `digits.empty()` serves as the test for zero.
void TrimTrailingZeros(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.scale = 0;
    }
}

Decimal FromInteger(std::int64_t value) {
    Decimal number;
    number.negative = value < 0;
    // Through the unsigned magnitude, so the lowest int64 has a positive counterpart.
    const std::uint64_t magnitude =
        number.negative ? ~static_cast<std::uint64_t>(value) + 1u : static_cast<std::uint64_t>(value);
    if (magnitude != 0) {
        number.digits = std::to_string(magnitude);
        number.scale = static_cast<int>(number.digits.size());
    }
    TrimTrailingZeros(number);
    return number;
}

// Taking the digits from rounded text is what makes 2.675, stored slightly below that as a double,
// come out as "2675" and later round up as a tie.
Decimal FromFloating(double value, int significantDigits) {
    Decimal number;
    number.negative = std::signbit(value);
    if (std::isnan(value)) {
        number.finite = false;
        number.isNan = true;
        return number;
    }
    if (std::isinf(value)) {
        number.finite = false;
        return number;
    }
    if (value == 0.0) {
        return number;
    }
    // "%.*e" rounds correctly to the significant digits: d.ddddde+XX.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
    const std::string_view text(buffer);
    const std::size_t exponentAt = text.find('e');
    for (char c : text.substr(0, exponentAt)) {
        if (c != '.') {
            number.digits += c;
        }
    }
    // The printed text has one digit before the point and Decimal has none, hence the + 1: 1234.5
    // prints as 1.234500e+03 and becomes "12345" with scale 4.
    number.scale = std::atoi(buffer + exponentAt + 1) + 1;
    TrimTrailingZeros(number);
    return number;
}

Decimal ToDecimal(const NumberFormat::Value& value) {
    const auto& held = value.Get();
    if (const auto* integer = std::get_if<std::int64_t>(&held)) {
        return FromInteger(*integer);
    }
    if (const auto* single = std::get_if<float>(&held)) {
        // 0.1f widens to 0.10000000149..., so only seven digits are taken and it reads as 0.1
        // again.
        return FromFloating(static_cast<double>(*single), kFloatDigits);
    }
    return FromFloating(std::get<double>(held), kDoubleDigits);
}

bool IsIntegral(const NumberFormat::Value& value) {
    return std::holds_alternative<std::int64_t>(value.Get());
}

// Keeps `decimals` digits after the point, rounding half away from zero.
void RoundTo(Decimal& number, int decimals) {
    // Counts the digits to keep. Below zero the value is less than a tenth of the last place, as
    // with 0.04 (scale -1) at no decimals, and becomes zero.
    const int keep = number.scale + decimals;
    if (keep < 0 || number.digits.empty()) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    const auto cut = static_cast<std::size_t>(keep);
    if (cut >= number.digits.size()) {
        return;
    }
    const bool roundUp = number.digits[cut] >= '5';
    number.digits.resize(cut);
    if (roundUp) {
        // The carry turns trailing 9s to 0 and raises the digit before them. If there is none, a 1
        // goes in front and the scale grows: 9.96 at one decimal keeps "99", becomes "00", then
        // "100" with scale 2, that is 10. For 0.6 at no decimals nothing is kept, and the 1 is the
        // whole result.
        int i = static_cast<int>(cut) - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
            number.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.scale;
        } else {
            ++number.digits[static_cast<std::size_t>(i)];
        }
    }
    TrimTrailingZeros(number);
}

char DigitAt(const Decimal& number, int position) {
    // position 0 is the first digit after the leading "0." of the representation.
    if (position < 0 || position >= static_cast<int>(number.digits.size())) {
        return '0';
    }
    return number.digits[static_cast<std::size_t>(position)];
}

std::string NonFinite(const Decimal& number) {
    if (number.isNan) {
        return "NaN";
    }
    return number.negative ? "-Infinity" : "Infinity";
}

// The rounded magnitude with at least `minInteger` integer digits and between `minDecimals` and
// `maxDecimals` decimals.
std::string Magnitude(const Decimal& number, int minInteger, int minDecimals, int maxDecimals) {
    std::string text;
    // For 5 with `minInteger` 2, scale 1 makes the loop read positions -1 and 0, giving "05"; a
    // `minInteger` of 0 lets 0.5 print as ".5".
    const int integerDigits = std::max(number.scale, minInteger);
    for (int i = 0; i < integerDigits; ++i) {
        text += DigitAt(number, number.scale - integerDigits + i);
    }
    std::string decimals;
    for (int i = 0; i < maxDecimals; ++i) {
        decimals += DigitAt(number, number.scale + i);
    }
    while (static_cast<int>(decimals.size()) > minDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    if (!decimals.empty()) {
        text += '.' + decimals;
    }
    return text;
}

struct Pattern {
    std::string prefix;
    std::string suffix;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    // The '%' itself stays in the prefix or suffix; this flag only asks for the value times 100.
    bool percent = false;
    bool forceSign = false;
};

// Reads "0.0#" as one integer digit, one decimal kept even when zero and one more dropped when
// zero. Text without a digit place or point has nowhere to put the number and is refused.
std::optional<Pattern> ParseCustom(std::string_view format) {
    Pattern pattern;
    std::size_t at = 0;
    while (at < format.size() && format[at] != '0' && format[at] != '#' && format[at] != '.') {
        pattern.prefix += format[at++];
    }
    if (at == format.size()) {
        return std::nullopt;
    }
    bool seenZero = false;
    for (; at < format.size() && (format[at] == '0' || format[at] == '#'); ++at) {
        // Once a '0' has been seen each further place counts, '#' too: "#0" asks for one digit,
        // "0#" for two.
        seenZero = seenZero || format[at] == '0';
        pattern.minInteger += seenZero ? 1 : 0;
    }
    if (at < format.size() && format[at] == '.') {
        ++at;
        bool seenHash = false;
        for (; at < format.size() && (format[at] == '0' || format[at] == '#'); ++at) {
            seenHash = seenHash || format[at] == '#';
            // After the point it is the other way round: places are required until the first '#'.
            pattern.minDecimals += seenHash ? 0 : 1;
            ++pattern.maxDecimals;
        }
    }
    pattern.suffix = format.substr(at);
    // A comma or a second group of digit places, as in "0,0" or "0 0", makes the format unusable.
    if (pattern.prefix.find_first_of(",0#") != std::string::npos ||
        pattern.suffix.find_first_of(",0#.") != std::string::npos) {
        return std::nullopt;
    }
    pattern.percent = (pattern.prefix + pattern.suffix).find('%') != std::string::npos;
    if (!pattern.prefix.empty() && pattern.prefix.back() == '+') {
        pattern.forceSign = true;
        pattern.prefix.pop_back();
    }
    return pattern;
}

std::string Apply(const NumberFormat::Value& value, const Pattern& pattern) {
    Decimal number = ToDecimal(value);
    if (!number.finite) {
        return NonFinite(number);
    }
    if (pattern.percent && !number.digits.empty()) {
        // Times 100 is a shift of the scale, so 0.4 becomes 40 without floating-point error. It
        // precedes the rounding: 0.125 at no decimals gives 13, where rounding first would give 0.
        number.scale += 2;
    }
    RoundTo(number, pattern.maxDecimals);
    // Tested after the rounding: -0.4 at no decimals has lost its digits by now and prints as "0".
    const bool negative = number.negative && !number.digits.empty();
    std::string sign;
    if (negative) {
        sign = "-";
    } else if (pattern.forceSign) {
        sign = "+";
    }
    // A forced sign stands where the '+' was, after the prefix; an ordinary minus goes before it,
    // so "$0" prints -5 as "-$5".
    return (pattern.forceSign ? pattern.prefix + sign : sign + pattern.prefix) +
           Magnitude(number, pattern.minInteger, pattern.minDecimals, pattern.maxDecimals) + pattern.suffix;
}

std::optional<int> Precision(std::string_view digits, int fallback) {
    if (digits.empty()) {
        return fallback;
    }
    int precision = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    if (error != std::errc() || end != digits.data() + digits.size() || precision > 99) {
        return std::nullopt;
    }
    return precision;
}

std::optional<std::string> Standard(const NumberFormat::Value& value, std::string_view format) {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format.front())));
    // Without digits F takes two decimals; D takes 0, raised to 1 below so that zero still prints
    // a digit.
    const std::optional<int> precision = Precision(format.substr(1), kind == 'F' ? 2 : 0);
    if (!precision) {
        return std::nullopt;
    }
    switch (kind) {
        case 'F':
            return NumberFormat::Fixed(value, *precision);
        case 'D':
            return NumberFormat::Digits(value, std::max(*precision, 1));
        case 'G':
            if (format.size() == 1) {
                return NumberFormat::General(value);
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::string Pad(std::string text, int alignment) {
    const auto width = static_cast<std::size_t>(std::abs(alignment));
    // Longer text stays uncut, and returning here keeps the unsigned subtraction below from
    // wrapping.
    if (text.size() >= width) {
        return text;
    }
    const std::string fill(width - text.size(), ' ');
    return alignment > 0 ? fill + text : text + fill;
}

struct Placeholder {
    std::size_t index = 0;
    int alignment = 0;
    // Points into the composite pattern, so a Placeholder must not outlive that text.
    std::string_view format;
};

std::optional<Placeholder> ParsePlaceholder(std::string_view inside) {
    Placeholder placeholder;
    // The colon is split off first, so a comma in the format is not taken for an alignment:
    // "0,5:F1" gives index 0, alignment 5 and format "F1".
    const std::size_t colon = inside.find(':');
    if (colon != std::string_view::npos) {
        placeholder.format = inside.substr(colon + 1);
        inside = inside.substr(0, colon);
    }
    const std::size_t comma = inside.find(',');
    const std::string_view indexText = inside.substr(0, comma);
    const auto [indexEnd, indexError] =
        std::from_chars(indexText.data(), indexText.data() + indexText.size(), placeholder.index);
    // The number must use up the whole text, so "0x" or an index with a blank is refused.
    if (indexText.empty() || indexError != std::errc() || indexEnd != indexText.data() + indexText.size()) {
        return std::nullopt;
    }
    if (comma != std::string_view::npos) {
        const std::string_view alignText = inside.substr(comma + 1);
        const auto [alignEnd, alignError] =
            std::from_chars(alignText.data(), alignText.data() + alignText.size(), placeholder.alignment);
        if (alignText.empty() || alignError != std::errc() ||
            alignEnd != alignText.data() + alignText.size()) {
            return std::nullopt;
        }
    }
    return placeholder;
}

std::string FormatArgument(const NumberFormat::Argument& argument, std::string_view format) {
    if (const auto* text = std::get_if<std::string>(&argument.Get())) {
        return *text;
    }
    return NumberFormat::Format(std::get<NumberFormat::Value>(argument.Get()), format);
}

}  // namespace

std::string NumberFormat::Integer(Value value) {
    return Digits(value, 1);
}

std::string NumberFormat::Digits(Value value, int minimumDigits) {
    Pattern pattern;
    pattern.minInteger = minimumDigits;
    return Apply(value, pattern);
}

std::string NumberFormat::Signed(Value value) {
    Pattern pattern;
    pattern.minInteger = 1;
    pattern.forceSign = true;
    return Apply(value, pattern);
}

std::string NumberFormat::Percent(Value value) {
    Pattern pattern;
    pattern.suffix = "%";
    pattern.minInteger = 1;
    pattern.percent = true;
    return Apply(value, pattern);
}

std::string NumberFormat::Fixed(Value value, int decimals) {
    Pattern pattern;
    pattern.minInteger = 1;
    pattern.minDecimals = pattern.maxDecimals = decimals;
    return Apply(value, pattern);
}

std::string NumberFormat::OutOf(Value value, int total) {
    return Integer(value) + "/" + std::to_string(total);
}

std::string NumberFormat::General(Value value) {
    Decimal number = ToDecimal(value);
    if (!number.finite) {
        return NonFinite(number);
    }
    if (number.digits.empty()) {
        return "0";
    }
    const std::string sign = number.negative ? "-" : "";
    const int precision = std::holds_alternative<float>(value.Get()) ? kFloatDigits : kDoubleDigits;
    const int exponent = number.scale - 1;
    // Plain notation covers exponents from -4 up to one below the precision: 0.0001 stays as it
    // is, 0.00001 becomes "1E-05" and 10000000 as a float "1E+07". Integers stay plain at any
    // size.
    if (IsIntegral(value) || (exponent > -5 && exponent < precision)) {
        const int decimals = std::max(0, static_cast<int>(number.digits.size()) - number.scale);
        return sign + Magnitude(number, 1, 0, decimals);
    }
    std::string mantissa(1, number.digits.front());
    if (number.digits.size() > 1) {
        mantissa += '.' + number.digits.substr(1);
    }
    const std::string power = std::to_string(std::abs(exponent));
    return sign + mantissa + (exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
}

std::string NumberFormat::Format(Value value, std::string_view format) {
    if (format.empty()) {
        return General(value);
    }
    // One letter followed by nothing but digits counts as a standard format and is not tried as a
    // custom one when Standard refuses it.
    const bool standard = std::isalpha(static_cast<unsigned char>(format.front())) != 0 &&
                          format.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
    if (standard) {
        if (std::optional<std::string> text = Standard(value, format)) {
            return *text;
        }
    } else if (std::optional<Pattern> pattern = ParseCustom(format)) {
        return Apply(value, *pattern);
    }
    Log::Error("NumberFormat: unsupported format '" + std::string(format) + "'");
    return General(value);
}

std::string NumberFormat::Composite(std::string_view pattern, const std::vector<Argument>& arguments) {
    std::string result;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const char c = pattern[at];
        // Doubled braces are tested first, or the "{{" in "{{0}}" would be taken for the start of
        // a bad placeholder.
        if ((c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c) {
            result += c;
            at += 2;
            continue;
        }
        if (c != '{') {
            result += c;
            ++at;
            continue;
        }
        const std::size_t close = pattern.find('}', at);
        const std::optional<Placeholder> placeholder =
            close == std::string_view::npos ? std::nullopt
                                            : ParsePlaceholder(pattern.substr(at + 1, close - at - 1));
        if (!placeholder || placeholder->index >= arguments.size()) {
            Log::Error("NumberFormat: bad placeholder in '" + std::string(pattern) + "'");
            // Copies just the brace and moves on one character, so the rest of the bad placeholder
            // is read as ordinary pattern text.
            result += c;
            ++at;
            continue;
        }
        result +=
            Pad(FormatArgument(arguments[placeholder->index], placeholder->format), placeholder->alignment);
        at = close + 1;
    }
    return result;
}

}  // namespace Engine
