#include "game/publisher/QANUTimeUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "game/publisher/NetTime.h"

#include <vector>

#include <optional>

#include <memory>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace Orix {

namespace {

constexpr const char* kDayPattern = "yyyy:MM:dd";

// Filled once, on first use: the texts the counters ask for every frame.
const std::array<std::string, QANUTimeUtils::kNumberTableSize>& Numbers() {
    static const auto table = [] {
        std::array<std::string, QANUTimeUtils::kNumberTableSize> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = std::to_string(i);
        }
        return texts;
    }();
    return table;
}

const std::array<std::string, 10>& PaddedDigits() {
    static const auto table = [] {
        std::array<std::string, 10> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = "0" + std::to_string(i);
        }
        return texts;
    }();
    return table;
}

}  // namespace

std::int64_t QANUTimeUtils::Now() {
    return Engine::DateTime::UtcNow().ToUnixSeconds();
}

bool QANUTimeUtils::PassedThreeDay(std::int64_t t) {
    return t + 3 * DAY < Now();
}

bool QANUTimeUtils::LessOneDay(std::int64_t recodeTime) {
    return GetNow() - recodeTime < DAY;
}

Engine::DateTime QANUTimeUtils::GetDateTime(std::int64_t timeStamp) {
    // The instant itself goes to local time: the zone's offset at that moment, not the one of 1970.
    return Engine::DateTime::FromUnixSeconds(timeStamp).ToLocalTime();
}

std::string QANUTimeUtils::GetNumber(std::int64_t i) {
    if (i >= 0 && i < kNumberTableSize) {
        return Numbers()[static_cast<std::size_t>(i)];
    }
    return std::to_string(i);
}

std::string QANUTimeUtils::GetNumberWithZero(std::int64_t i) {
    if (i >= 0 && i < 10) {
        return PaddedDigits()[static_cast<std::size_t>(i)];
    }
    return i < 0 && i > -10 ? "-0" + std::to_string(-i) : std::to_string(i);
}

std::string QANUTimeUtils::CounterFomat(std::int64_t t) {
    return CounterFomat(t, Now());
}

std::string QANUTimeUtils::CounterFomat(std::int64_t t, std::int64_t now) {
    try {
        // Both ends must be moments the calendar holds; the difference then cannot overflow.
        (void)Engine::DateTime::FromUnixSeconds(t);
        (void)Engine::DateTime::FromUnixSeconds(now);
    } catch (const std::out_of_range&) {
        return "错误";
    }
    const std::int64_t left = std::llabs(t - now);
    const std::string minutes = GetNumberWithZero(left % HOUR / MIN) + "分";
    const std::string seconds = GetNumberWithZero(left % MIN) + "秒";
    if (left < HOUR) {
        return minutes + seconds;
    }
    return GetNumberWithZero(left / HOUR) + "小时" + minutes + seconds;
}

bool QANUTimeUtils::SameUtcDay(const std::string& dateHeader, const Engine::DateTime& deviceUtc) {
    Engine::DateTime server;
    if (dateHeader.empty() || !Engine::DateTime::ParseHttpDate(dateHeader, server)) {
        return false;
    }
    return server.ToUniversalTime().Format(kDayPattern) == deviceUtc.ToUniversalTime().Format(kDayPattern);
}

void QANUTimeUtils::ServerCheck(std::function<void(bool)> callback) {
    // The clients of the checks under way; one leaves the list as it answers.
    static std::vector<std::unique_ptr<Engine::HttpClient>> checks;
    const Engine::Settings& settings = Engine::Settings::Current();
    auto& client = *checks.emplace_back(std::make_unique<Engine::HttpClient>());
    client.Get(settings.GetString("publisher.netTime.url"),
               settings.GetInt("publisher.netTime.timeoutMs", NetTime::kDefaultTimeoutMs),
               [callback = std::move(callback), &client](const Engine::HttpResponse& response) mutable {
                   const std::optional<std::string> date =
                       response.ok ? response.Header("Date") : std::nullopt;
                   const bool sameDay = date && SameUtcDay(*date, Engine::DateTime::UtcNow());
                   // The client goes before the answer is given (it is not in the middle of anything
                   // while it delivers a result); what the answer needs is taken out of it first.
                   std::function<void(bool)> answer = std::move(callback);
                   std::erase_if(checks, [&](const auto& held) { return held.get() == &client; });
                   answer(sameDay);
               });
}

}  // namespace Orix
