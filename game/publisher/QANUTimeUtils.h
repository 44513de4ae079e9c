#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/time/DateTime.h"

namespace Orix {

// The publisher's time helpers: the clock in whole seconds since 1970-01-01 UTC (64-bit, so it
// goes on past 2038), day checks, number texts and the countdown text the panels show.
class QANUTimeUtils {
public:
    QANUTimeUtils() = delete;

    static constexpr std::int64_t MIN = 60;
    static constexpr std::int64_t HOUR = 3600;
    static constexpr std::int64_t DAY = 86400;
    static constexpr int kNumberTableSize = 1500;

    static std::int64_t Now();
    static std::int64_t GetNow() { return Now(); }
    // t + 3 days lies in the past.
    static bool PassedThreeDay(std::int64_t t);
    // Less than a day has gone since recodeTime.
    static bool LessOneDay(std::int64_t recodeTime);
    // The moment timeStamp (seconds since 1970 UTC) on the device's local clock.
    static Engine::DateTime GetDateTime(std::int64_t timeStamp);
    static std::string GetNumber(std::int64_t i);
    // Two digits at least: 7 gives "07".
    static std::string GetNumberWithZero(std::int64_t i);
    // How far the moment t (seconds since 1970 UTC) is from now: "01分30秒", or with hours
    // "02小时05分00秒"; "错误" when t is no representable moment.
    static std::string CounterFomat(std::int64_t t);
    // The same against a given now, for callers that keep their own clock.
    static std::string CounterFomat(std::int64_t t, std::int64_t now);
    // The UTC day of a web server's "Date" header against the device's UTC day, "yyyy:MM:dd".
    static bool SameUtcDay(const std::string& dateHeader, const Engine::DateTime& deviceUtc);
    // Asks the time server ("publisher.netTime.url") without blocking and answers on the main
    // thread: true when its "Date" is the device's UTC day; false without a "Date", or when the
    // request fails. Each check keeps its own request until it answers.
    static void ServerCheck(std::function<void(bool)> callback);
};

}  // namespace Orix
