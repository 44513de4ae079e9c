/*
 * Keeps a moment as one tick count and works out its calendar fields on demand. DaysFromCivil and
 * CivilFromDays convert between dates and day numbers, while Unix times and zone conversions shift
 * by kUnixEpochTicks. The private constructor takes ticks unchecked, so its callers have to bring
 * a count already in range. Both parsers walk the text with a TextReader, validate the fields
 * before TicksOf and assign their output last.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

// The 1969 years before 1970 hold 1969 * 365 = 718,685 days plus 492 - 19 + 4 = 477 leap days.
constexpr std::int64_t kDaysTo1970 = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysTo1970 * TimeSpan::kTicksPerDay;
// These bounds, -62,135,596,800 and 253,402,300,799, are the first and last whole seconds whose
// ticks stay in range.
constexpr std::int64_t kMinUnixSeconds = -kUnixEpochTicks / TimeSpan::kTicksPerSecond;
constexpr std::int64_t kMaxUnixSeconds = (DateTime::kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;

constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// ParseHttpDate takes the position plus one as the month number, so the order matters.
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Civil {
    int year;
    int month;
    int day;
};

// Days since 0001-01-01 of a valid date, after Howard Hinnant's days_from_civil: the year is
// counted from March so the leap day falls at its end. Every date in range has a year >= 0 there.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as the last months of the previous year, so 0001-01-01 falls in
    // year 0.
    year -= month <= 2 ? 1 : 0;
    const int era = year / 400;
    const int yearOfEra = year - era * 400;
    // With months numbered from March = 0, (153 * m + 2) / 5 is the number of days before month m:
    // 0 for March, 31 for April, 61 for May.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // A 400-year era has 146,097 days. The 306 days from 0000-03-01 to 0001-01-01 are taken off,
    // so that 0001-01-01 becomes day 0.
    return std::int64_t{era} * 146'097 + dayOfEra - 306;
}

// The inverse of DaysFromCivil: it adds the 306 days back, splits off the era, then finds the year
// and month counted from March. Expects a day number that is not negative, as the divisions
// truncate toward zero.
Civil CivilFromDays(std::int64_t days) {
    const std::int64_t shifted = days + 306;
    const auto era = static_cast<int>(shifted / 146'097);
    const auto dayOfEra = static_cast<int>(shifted - std::int64_t{era} * 146'097);
    // Leap days are taken out before dividing by 365. Day 1460 is the leap day closing year 3 of
    // the era: (1460 - 1) / 365 gives 3, where the plain division would give 4.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153 =
    // 1, April.
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month,
            dayOfYear - (153 * shiftedMonth + 2) / 5 + 1};
}

// Integer division truncates toward zero, which would round moments before 1970 up. Half a second
// before the epoch, -5,000,000 ticks, has quotient 0 and a negative remainder, giving -1. The
// divisor must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

// The month is tested before DaysInMonth is called, because that throws for a month outside 1 to
// 12.
bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

// A second of 60 is refused, so a leap second such as 23:59:60 does not read.
bool IsValidClock(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// Does no validation: an impossible date would silently give the ticks of some other day.
std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::kMaxTicks) {
        throw std::out_of_range("DateTime: the moment lies outside the years 1 to 9999");
    }
    return ticks;
}

// Walks a date text left to right; every method consumes only on success.
class TextReader {
public:
    explicit TextReader(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _position == _text.size(); }

    bool Literal(std::string_view expected) {
        // substr stops at the end of the text, so a remainder shorter than the expected text
        // simply compares unequal.
        if (_text.substr(_position, expected.size()) != expected) {
            return false;
        }
        _position += expected.size();
        return true;
    }

    // Needs exactly this many digits, without sign or spaces; "7" fails where two are asked for.
    // The cursor and `out` change only after the last digit is accepted.
    bool Number(int digits, int& out) {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            const std::size_t at = _position + static_cast<std::size_t>(i);
            if (at >= _text.size() || _text[at] < '0' || _text[at] > '9') {
                return false;
            }
            value = value * 10 + (_text[at] - '0');
        }
        _position += static_cast<std::size_t>(digits);
        out = value;
        return true;
    }

    // Digits after a decimal point as ticks; digits beyond the tick's precision are dropped.
    bool Fraction(std::int64_t& ticks) {
        std::int64_t value = 0;
        std::int64_t scale = TimeSpan::kTicksPerSecond;
        const std::size_t start = _position;
        while (_position < _text.size() && _text[_position] >= '0' && _text[_position] <= '9') {
            // The first digit is worth a tenth of a second, so "25" gives 2,000,000 + 500,000
            // ticks. After seven digits the scale is 1 and further digits are passed over without
            // counting.
            if (scale > 1) {
                scale /= 10;
                value += (_text[_position] - '0') * scale;
            }
            ++_position;
        }
        ticks = value;
        return _position > start;
    }

    // Index of the name the text continues with, or -1.
    template <std::size_t N>
    int OneOf(const std::array<std::string_view, N>& names) {
        for (std::size_t i = 0; i < N; ++i) {
            if (Literal(names[i])) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    bool Clock(int& hour, int& minute, int& second) {
        return Number(2, hour) && Literal(":") && Number(2, minute) && Literal(":") && Number(2, second) &&
               IsValidClock(hour, minute, second);
    }

    // "Z", "+HH:MM" or "-HH:MM" as the ticks to subtract to reach UTC.
    bool Zone(std::int64_t& offset) {
        if (Literal("Z")) {
            offset = 0;
            return true;
        }
        const int sign = Literal("+") ? 1 : Literal("-") ? -1 : 0;
        int hours = 0;
        int minutes = 0;
        if (sign == 0 || !Number(2, hours) || !Literal(":") || !Number(2, minutes) || hours > 23 ||
            minutes > 59) {
            return false;
        }
        // "+02:00" gives 72,000,000,000 ticks; subtracting them turns 12:00 at that offset into
        // 10:00 UTC.
        offset = sign * (hours * TimeSpan::kTicksPerHour + minutes * TimeSpan::kTicksPerMinute);
        return true;
    }

private:
    std::string_view _text;
    std::size_t _position = 0;
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _kind(kind) {
    if (!IsValidDate(year, month, day) || !IsValidClock(hour, minute, second)) {
        throw std::out_of_range("DateTime: no such date or time of day");
    }
    _ticks = TicksOf(year, month, day, hour, minute, second);
}

// The range check stands here because the private constructor has none.
DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    return {CheckedTicks(ticks), kind};
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {kUnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc};
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Checked before multiplying, so the product cannot overflow int64.
    if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) {
        throw std::out_of_range("DateTime: the Unix time lies outside the years 1 to 9999");
    }
    return {kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond, DateTimeKind::Utc};
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        throw std::out_of_range("DateTime: months run from 1 to 12");
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Both sides of the division are in UTC, and FloorDiv keeps the rounding downward on either
    // side of 1970.
    return FloorDiv(ToUniversalTime()._ticks - kUnixEpochTicks, TimeSpan::kTicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    // mktime resolves the local zone, daylight saving included, from the calendar fields.
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0.
    fields.tm_year = Year() - 1900;
    fields.tm_mon = Month() - 1;
    fields.tm_mday = Day();
    fields.tm_hour = Hour();
    fields.tm_min = Minute();
    fields.tm_sec = Second();
    // A negative value asks mktime to find out itself whether daylight saving applies.
    fields.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&fields);
    // mktime works in whole seconds, so the rest is set aside and added back to keep the full
    // precision.
    const std::int64_t fraction = _ticks % TimeSpan::kTicksPerSecond;
    // The zone shift can carry a moment near either end of the calendar out of range, hence the
    // check.
    return {CheckedTicks(kUnixEpochTicks + std::int64_t{seconds} * TimeSpan::kTicksPerSecond + fraction),
            DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    const std::time_t seconds = ToUnixSeconds();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    // The seconds were rounded down and the epoch lies on a whole second, so adding this remainder
    // restores the exact tick, also before 1970.
    const std::int64_t fraction = _ticks % TimeSpan::kTicksPerSecond;
    return {CheckedTicks(TicksOf(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                                 fields.tm_min, fields.tm_sec) +
                         fraction),
            DateTimeKind::Local};
}

int DateTime::Year() const {
    return CivilFromDays(_ticks / TimeSpan::kTicksPerDay).year;
}

int DateTime::Month() const {
    return CivilFromDays(_ticks / TimeSpan::kTicksPerDay).month;
}

int DateTime::Day() const {
    return CivilFromDays(_ticks / TimeSpan::kTicksPerDay).day;
}

int DateTime::Hour() const {
    // The division counts whole hours since year 1; the remainder by 24 drops the full days.
    // Minutes, seconds and milliseconds work alike.
    return static_cast<int>(_ticks / TimeSpan::kTicksPerHour % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(_ticks / TimeSpan::kTicksPerMinute % 60);
}

int DateTime::Second() const {
    return static_cast<int>(_ticks / TimeSpan::kTicksPerSecond % 60);
}

int DateTime::Millisecond() const {
    return static_cast<int>(_ticks / TimeSpan::kTicksPerMillisecond % 1000);
}

DateTime DateTime::Date() const {
    // Tick 0 is a midnight, so the remainder by a day is the time of day.
    return {_ticks - _ticks % TimeSpan::kTicksPerDay, _kind};
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Checked before adding, so the sum cannot overflow int64.
    if (span.Ticks() > kMaxTicks - _ticks || span.Ticks() < -_ticks) {
        throw std::out_of_range("DateTime: the moment lies outside the years 1 to 9999");
    }
    return {_ticks + span.Ticks(), _kind};
}

std::string DateTime::ToIsoString() const {
    std::string text = Format("yyyy-MM-ddTHH:mm:ss");
    if (const std::int64_t fraction = _ticks % TimeSpan::kTicksPerSecond; fraction != 0) {
        char digits[16];
        // Padding to seven digits keeps the place value: 50,000 ticks become ".0050000", and
        // trimming the zeros leaves ".005".
        std::snprintf(digits, sizeof digits, ".%07lld", static_cast<long long>(fraction));
        std::string_view written(digits);
        text += written.substr(0, written.find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    }
    return text;
}

std::string DateTime::Format(std::string_view pattern) const {
    const Civil date = CivilFromDays(_ticks / TimeSpan::kTicksPerDay);
    const std::array<std::pair<std::string_view, int>, 6> fields{{{"yyyy", date.year},
                                                                  {"MM", date.month},
                                                                  {"dd", date.day},
                                                                  {"HH", Hour()},
                                                                  {"mm", Minute()},
                                                                  {"ss", Second()}}};
    std::string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        // Fields are matched at the current position, with case telling "MM" (month) from "mm"
        // (minute). A lone "M" matches none and is copied.
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) {
            return pattern.substr(i, f.first.size()) == f.first;
        });
        if (field == fields.end()) {
            text += pattern[i++];
            continue;
        }
        char digits[8];
        // The field's own length is the minimum width, so month 3 becomes "03" and year 45 "0045".
        std::snprintf(digits, sizeof digits, "%0*d", static_cast<int>(field->first.size()), field->second);
        text += digits;
        i += field->first.size();
    }
    return text;
}

bool DateTime::ParseIso(std::string_view text, DateTime& out) {
    TextReader reader(text);
    int year = 0;
    int month = 0;
    int day = 0;
    if (!reader.Number(4, year) || !reader.Literal("-") || !reader.Number(2, month) || !reader.Literal("-") ||
        !reader.Number(2, day) || !IsValidDate(year, month, day)) {
        return false;
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;
    std::int64_t offset = 0;
    DateTimeKind kind = DateTimeKind::Local;
    // A date alone keeps the zero defaults and means midnight, local.
    if (!reader.AtEnd()) {
        // A decimal point must be followed by at least one digit, so "05:34:00." is refused.
        if (!(reader.Literal("T") || reader.Literal(" ")) || !reader.Clock(hour, minute, second) ||
            (reader.Literal(".") && !reader.Fraction(fraction))) {
            return false;
        }
        // Whatever follows the time must begin with a zone.
        if (!reader.AtEnd()) {
            if (!reader.Zone(offset)) {
                return false;
            }
            kind = DateTimeKind::Utc;
        }
    }
    const std::int64_t ticks = TicksOf(year, month, day, hour, minute, second) + fraction - offset;
    // Rejects text left after the zone, and an offset that leads out of range:
    // "0001-01-01T00:00:00+01:00" would be an hour before tick 0.
    if (!reader.AtEnd() || ticks < 0 || ticks > kMaxTicks) {
        return false;
    }
    out = DateTime(ticks, kind);
    return true;
}

bool DateTime::ParseHttpDate(std::string_view text, DateTime& out) {
    TextReader reader(text);
    int day = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The weekday must be one of the names but is not compared with the date.
    if (reader.OneOf(kWeekdays) < 0 || !reader.Literal(", ") || !reader.Number(2, day) ||
        !reader.Literal(" ")) {
        return false;
    }
    // OneOf gives -1 for an unknown name, so 0 means no month was read.
    const int month = reader.OneOf(kMonths) + 1;
    if (month == 0 || !reader.Literal(" ") || !reader.Number(4, year) || !reader.Literal(" ") ||
        !reader.Clock(hour, minute, second) || !reader.Literal(" GMT") || !reader.AtEnd() ||
        !IsValidDate(year, month, day)) {
        return false;
    }
    out = DateTime(TicksOf(year, month, day, hour, minute, second), DateTimeKind::Utc);
    return true;
}

}  // namespace Engine
