/*
 * Checks the time helpers and the on-screen clock that takes its time from a server's Date header.
 * The helpers are tested as plain functions on Unix seconds, with a fixed time zone where local
 * time matters. The clock and ServerCheck talk to a loopback server, so two kinds of time are in
 * play: the frames are simulated, while the network needs real time. Tests therefore alternate
 * short sleeps with frames until an answer is there or a deadline passes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <thread>

#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "game/publisher/NetTime.h"
#include "game/publisher/QANUTimeUtils.h"
#include "tests/net/LoopbackServer.h"
#include "tests/publisher/PublisherFixture.h"

using Engine::DateTime;
using Orix::QANUTimeUtils;
using Tests::LoopbackServer;

namespace {

// The process's time zone for one test, given as a POSIX rule so that no zone files are needed.
class ZoneForTest {
public:
    explicit ZoneForTest(const char* rule) {
        if (const char* old = std::getenv("TZ")) {
            // Copied into a string, because the pointer from getenv may not stay valid once setenv
            // changes the variable.
            _old = old;
            _hadOld = true;
        }
        setenv("TZ", rule, 1);
        // Makes the C library read TZ again; changing the variable alone need not affect local
        // times already set up.
        tzset();
    }
    ~ZoneForTest() {
        if (_hadOld) {
            setenv("TZ", _old.c_str(), 1);
        } else {
            // A variable that was not set before is removed, which is not the same as leaving it
            // empty.
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the zone a second time, at the wrong moment.
    ZoneForTest(const ZoneForTest&) = delete;
    ZoneForTest& operator=(const ZoneForTest&) = delete;

private:
    std::string _old;
    bool _hadOld = false;
};

// POSIX writes offsets with the sign turned round, so CET-1 is one hour ahead of UTC. Summer time
// runs from the last Sunday of March to the last Sunday of October, ending at 3:00.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

struct CounterCase {
    // Seconds relative to now, negative for a moment that has passed.
    std::int64_t fromNow;
    const char* text;
};

TEST(QANUTimeUtils, TheCounterShowsMinutesAndSecondsUnderAnHourAndHoursBeyondEitherWayRound) {
    const std::int64_t now = 1'700'000'000;
    // The sign is ignored, so 90 and -90 both read 1 minute 30. 3599 is the last value without
    // hours, and 150 hours stay hours instead of turning into days.
    for (const CounterCase& c :
         {CounterCase{90, "01分30秒"}, CounterCase{-90, "01分30秒"}, CounterCase{0, "00分00秒"},
          CounterCase{3599, "59分59秒"}, CounterCase{3600, "01小时00分00秒"},
          CounterCase{2 * 3600 + 5 * 60, "02小时05分00秒"},
          CounterCase{150 * 3600 + 61, "150小时01分01秒"}}) {
        EXPECT_EQ(QANUTimeUtils::CounterFomat(now + c.fromNow, now), c.text) << c.fromNow;
    }
    EXPECT_EQ(QANUTimeUtils::CounterFomat(QANUTimeUtils::Now() + 90), "01分30秒");
}

TEST(QANUTimeUtils, AMomentOffTheCalendarCountsAsAnError) {
    EXPECT_EQ(QANUTimeUtils::CounterFomat(std::numeric_limits<std::int64_t>::max()), "错误");
    EXPECT_EQ(QANUTimeUtils::CounterFomat(std::numeric_limits<std::int64_t>::min()), "错误");
    // A current time off the calendar is refused as well, even when the moment itself is fine.
    EXPECT_EQ(QANUTimeUtils::CounterFomat(1'700'000'000, std::numeric_limits<std::int64_t>::max()), "错误");
}

TEST(QANUTimeUtils, NumbersComeFromTheTablesInsideTheirRangesAndAreWrittenOutBeyond) {
    EXPECT_EQ(QANUTimeUtils::GetNumberWithZero(7), "07");
    EXPECT_EQ(QANUTimeUtils::GetNumberWithZero(0), "00");
    EXPECT_EQ(QANUTimeUtils::GetNumberWithZero(42), "42");
    EXPECT_EQ(QANUTimeUtils::GetNumber(1499), "1499");
    EXPECT_EQ(QANUTimeUtils::GetNumber(1500), "1500");
    EXPECT_EQ(QANUTimeUtils::GetNumber(-3), "-3");
    // Above 4,294,967,295, so a number cut to 32 bits on the way would show here.
    EXPECT_EQ(QANUTimeUtils::GetNumber(5'000'000'000), "5000000000");
}

TEST(QANUTimeUtils, DayChecksHoldForMomentsPast2038) {
    // One more than 32 bits can hold: cut to 32 bits it would be 0, the start of 1970, and
    // PassedThreeDay would wrongly be true.
    const std::int64_t past2038 = std::int64_t{1} << 32;  // 2106
    EXPECT_GT(QANUTimeUtils::Now(), 1'600'000'000);
    EXPECT_FALSE(QANUTimeUtils::PassedThreeDay(past2038));
    EXPECT_TRUE(QANUTimeUtils::PassedThreeDay(QANUTimeUtils::Now() - 4 * QANUTimeUtils::DAY));
    EXPECT_FALSE(QANUTimeUtils::PassedThreeDay(QANUTimeUtils::Now() - 2 * QANUTimeUtils::DAY));
    EXPECT_TRUE(QANUTimeUtils::LessOneDay(QANUTimeUtils::Now() - 100));
    // A full day no longer counts as less than one: the bound is exclusive.
    EXPECT_FALSE(QANUTimeUtils::LessOneDay(QANUTimeUtils::Now() - QANUTimeUtils::DAY));
    EXPECT_EQ(QANUTimeUtils::GetDateTime(past2038).ToUniversalTime().Year(), 2106);
}

TEST(QANUTimeUtils, ALocalTimeTakesTheZonesOffsetAtThatMomentNotTheOneOf1970) {
    const ZoneForTest zone(kCentralEurope);
    // 2021-07-01 12:00 UTC is 14:00 in summer time; 1970-01-01 was winter (+1).
    const DateTime summer = QANUTimeUtils::GetDateTime(1'625'140'800);
    EXPECT_EQ(summer.Format("yyyy-MM-dd HH:mm:ss"), "2021-07-01 14:00:00");
    EXPECT_EQ(summer.Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(QANUTimeUtils::GetDateTime(1'609'502'400).Format("HH:mm"), "13:00");  // 2021-01-01 12:00 UTC
}

TEST(QANUTimeUtils, TheServersDayIsComparedWithTheDevicesInUtc) {
    DateTime device(1994, 11, 15, 23, 59, 0);
    // Almost 24 hours apart yet the same date. The next line is only 61 s from the device's time
    // but on another date, so the dates decide and not the distance.
    EXPECT_TRUE(QANUTimeUtils::SameUtcDay("Tue, 15 Nov 1994 00:00:01 GMT", device));
    EXPECT_FALSE(QANUTimeUtils::SameUtcDay("Wed, 16 Nov 1994 00:00:01 GMT", device));
    // A header that cannot be read as a date counts as a different day.
    EXPECT_FALSE(QANUTimeUtils::SameUtcDay("", device));
    EXPECT_FALSE(QANUTimeUtils::SameUtcDay("yesterday", device));
}

// A clock on a text, pointed at a time server by the settings.
class NetTimeClock : public Tests::PublisherFixture {
protected:
    Orix::NetTime& MakeClock(const std::string& url, double requerySeconds = 60.0) {
        // The settings are written before the clock is made, and its text is attached before the
        // first frame runs.
        SetPublisherSetting("netTime.url", url);
        SetPublisherSetting("netTime.requerySeconds", requerySeconds);
        Engine::GameObject& object = Engine::GameObject::Create("NetTime");
        auto& clock = object.AddComponent<Orix::NetTime>();
        clock.textTime = &object.AddComponent<Engine::Text>();
        return clock;
    }
    // The network runs in real time while the frames are simulated: frames go on until the clock
    // has its answer.
    void UntilAnswered(const Orix::NetTime& clock) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // One frame first, so the clock can send its question; before that Asking() could be false
        // with nothing asked yet.
        Frames();
        while (clock.Asking() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames();
        }
        // On failure this returns from the helper only, and the test itself goes on. ASSERT macros
        // also need the function to return void.
        ASSERT_FALSE(clock.Asking());
    }
    std::string Shown(const Orix::NetTime& clock) { return clock.textTime->GetText(); }

    LoopbackServer server;
};

TEST_F(NetTimeClock, ShowsTheServersDateOnTheLocalClockAndCarriesItOnWithoutAskingAgain) {
    const ZoneForTest zone(kCentralEurope);
    server.Route("/time", LoopbackServer::Reply().Header("Date", "Tue, 15 Nov 1994 08:12:31 GMT"));
    Orix::NetTime& clock = MakeClock(server.Url("/time"));
    UntilAnswered(clock);
    // 08:12:31 GMT is 09:12:31 in the winter zone. The last digit is left open, because a few
    // seconds may pass while waiting.
    EXPECT_THAT(Shown(clock), testing::StartsWith("1994-11-15 09:12:3"));

    Seconds(30.0);
    EXPECT_THAT(Shown(clock), testing::StartsWith("1994-11-15 09:13:0"));
    EXPECT_EQ(server.Requests().size(), 1u) << "one question a minute, not two a second";

    // Together with the 30 s before, 61 s have passed, just over the 60 s between two questions.
    Seconds(31.0);
    UntilAnswered(clock);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(NetTimeClock, TheServerCheckAnswersWhetherTheServersDayIsTodayAndFalseWithoutADate) {
    const DateTime now = DateTime::UtcNow();
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The header needs English month names, so they come from the table, with Month() counting
    // from 1. The weekday is always "Mon", so the check has to accept one that does not fit the
    // date.
    const std::string today = "Mon, " + now.Format("dd") + " " + kMonths[now.Month() - 1] + " " +
                              now.Format("yyyy HH:mm:ss") + " GMT";
    server.Route("/today", LoopbackServer::Reply().Header("Date", today));
    server.Route("/past", LoopbackServer::Reply().Header("Date", "Tue, 15 Nov 1994 08:12:31 GMT"));
    server.Route("/none", LoopbackServer::Reply().Header("Date", ""));
    for (const auto& [path, expected] : {std::pair{"/today", true}, {"/past", false}, {"/none", false}}) {
        SetPublisherSetting("netTime.url", server.Url(path));
        // Empty until the callback has run, which keeps "no answer yet" apart from the answer
        // false.
        std::optional<bool> answer;
        Orix::QANUTimeUtils::ServerCheck([&answer](bool same) { answer = same; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames();
        }
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(*answer, expected) << path;
    }
}

TEST_F(NetTimeClock, KeepsOneQuestionInFlightWhileTheServerIsSlow) {
    server.Route("/slow", LoopbackServer::Reply().Delay(1500));
    Orix::NetTime& clock = MakeClock(server.Url("/slow"), 0.1);
    Frames();
    // Thirty rounds of 10 ms take about 0.3 s of real time, well within the reply's 1500 ms, while
    // a new question would be due every 0.1 s.
    for (int i = 0; i < 30 && clock.Asking(); ++i) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(clock.Asking());
    // At most one, not exactly one: the request may not have reached the server yet.
    EXPECT_LE(server.Requests().size(), 1u);
}

TEST_F(NetTimeClock, AnUnreachableServerLeavesTheDevicesOwnTime) {
    Orix::NetTime& clock =
        MakeClock("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/time");
    UntilAnswered(clock);
    Seconds(1.0);
    DateTime shown;
    ASSERT_TRUE(DateTime::ParseIso(Shown(clock), shown)) << Shown(clock);
    // The simulated second takes less real time than it counts, so the shown time may run ahead of
    // the device's; the tolerance covers the gap in either direction.
    EXPECT_LT(std::abs((shown - DateTime::Now()).TotalSeconds()), 5.0);
}

}  // namespace
