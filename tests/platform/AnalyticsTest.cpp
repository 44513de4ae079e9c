/*
 * Checks that analytics events reach both the log and a file holding one JSON object per line.
 * Analytics is static state shared by the tests, so the fixture gives each test its own temporary
 * folder and stops Analytics afterwards. The tests send events, read the file back through Lines
 * and parse it, and also cover events sent before Start and a file that cannot be written.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Analytics.h"
#include "engine/time/DateTime.h"

using Engine::Analytics;
using Engine::DateTime;
using Engine::JsonValue;
using Engine::LogCapture;
using Engine::LogKind;

namespace {

class AnalyticsTest : public testing::Test {
protected:
    AnalyticsTest() {
        // A writable array and not a literal, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/tilefleet-analytics-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        folder = pattern;
    }
    ~AnalyticsTest() override {
        // Stopped before the folder goes, and so that the next test begins with Analytics not
        // started.
        Analytics::Stop();
        std::filesystem::remove_all(folder);
    }

    // A missing file gives an empty list, not an error.
    std::vector<std::string> Lines() const {
        std::ifstream in(folder / "data" / Analytics::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path folder;
};

TEST_F(AnalyticsTest, EachEventIsOneValidJsonLineAndALogEntry) {
    LogCapture log;
    Analytics::Start(folder / "data");
    EXPECT_EQ(Analytics::FilePath(), folder / "data" / "analytics.jsonl");
    Analytics::Event("event001");
    // The quotes and the newline must be escaped in the file. A raw newline would split the event
    // in two and break the count of lines below.
    Analytics::Event("level_end",
                     {{"level", 3}, {"result", "win \"big\"\n"}, {"ratio", 0.5}, {"first", true}});

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    const auto first = JsonValue::Parse(lines[0]);
    ASSERT_TRUE(first.Ok()) << first.error;
    EXPECT_EQ(first.value.GetString("event"), "event001");
    // An event sent without parameters still carries an empty object.
    EXPECT_TRUE(first.value["parameters"].IsObject());
    DateTime when;
    EXPECT_TRUE(DateTime::ParseIso(first.value.GetString("time"), when)) << lines[0];

    const auto second = JsonValue::Parse(lines[1]);
    ASSERT_TRUE(second.Ok()) << second.error;
    const JsonValue& parameters = second.value["parameters"];
    EXPECT_EQ(parameters.GetInt("level"), 3);
    EXPECT_EQ(parameters.GetString("result"), "win \"big\"\n");
    EXPECT_TRUE(parameters.GetBool("first"));

    EXPECT_EQ(log.Count("Analytics: event001 {}"), 1);
    EXPECT_TRUE(log.Contains("Analytics: level_end {\"level\":3"));
}

TEST_F(AnalyticsTest, EventsBeforeStartAreOnlyLogged) {
    LogCapture log;
    Analytics::Event("early");
    EXPECT_EQ(log.Count("Analytics: early {}"), 1);
    Analytics::Start(folder / "data");
    // Early events are not held back and written later: Start leaves the file without lines.
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AnalyticsTest, UnwritableFileIsLoggedOnceAndTheGameGoesOn) {
    Analytics::Start(folder / "data");
    // A plain file where the folder should be stops every write, whoever runs the test.
    std::filesystem::remove_all(folder / "data");
    // The temporary stream closes at the end of the statement, so the file is in place before the
    // first event.
    std::ofstream(folder / "data") << "in the way";
    LogCapture log;
    Analytics::Event("a");
    Analytics::Event("b");
    // Two writes fail but only the first is reported, so a lasting fault does not flood the log.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Analytics: cannot write", LogKind::Error));

    std::filesystem::remove(folder / "data");
    std::filesystem::create_directory(folder / "data");
    // Writing resumes without another Start once the folder is back. The two failed events are
    // lost, which leaves one line.
    Analytics::Event("c");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(JsonValue::Parse(Lines()[0]).value.GetString("event"), "c");
}

}  // namespace
