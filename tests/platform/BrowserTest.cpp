/*
 * Checks which addresses Browser hands to xdg-open and that they arrive unchanged. The fixture
 * swaps in a launcher that only records its arguments, so no browser starts in those tests. The
 * plain tests at the end use the default launcher and steer it through PATH, which belongs to the
 * whole process and so is put back before any check can end the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/platform/Browser.h"

using Engine::Browser;
using Engine::LogCapture;
using Engine::LogKind;
using testing::ElementsAre;

namespace {

class BrowserTest : public testing::Test {
protected:
    BrowserTest() {
        // The lambda holds this, so it must not stay installed after the fixture is gone.
        // Returning true reports a successful launch.
        Browser::SetLauncher([this](const std::vector<std::string>& arguments) {
            launched.push_back(arguments);
            return true;
        });
    }
    // Removing the recorder brings back the default launcher, which the plain tests below depend
    // on.
    ~BrowserTest() override { Browser::SetLauncher(nullptr); }

    std::vector<std::vector<std::string>> launched;
};

TEST_F(BrowserTest, WebAddressIsPassedToTheOpenerAsOneArgument) {
    // Spaces, quotes and shell syntax must stay inside a single argument, with no splitting or
    // escaping.
    const std::string url = "https://example.com/terms?a=1&b=$(touch /tmp/x);rm -rf ~ 'quoted' \"too\"";
    EXPECT_TRUE(Browser::OpenUrl(url));
    // The scheme is matched without regard to case, and the address keeps its original spelling.
    EXPECT_TRUE(Browser::OpenUrl("HTTP://example.com/"));
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_THAT(launched[0], ElementsAre("xdg-open", url));
    EXPECT_THAT(launched[1], ElementsAre("xdg-open", "HTTP://example.com/"));
}

TEST_F(BrowserTest, OtherAddressesAreRefusedAndLogged) {
    // Covers other schemes, a bare path, an empty string, http without a host, a leading dash that
    // a program could read as an option, and an embedded newline.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "JavaScript:alert(1)", "ftp://host/",
          "/home/player/page.html", "", "http://", "-http://x", "http://x\n--help", "mailto:a@b.c"}) {
        // A new capture for each address, so a refusal logged for an earlier one cannot satisfy
        // this check.
        LogCapture log;
        EXPECT_FALSE(Browser::OpenUrl(url)) << url;
        EXPECT_TRUE(log.Contains("refused", LogKind::Error)) << url;
    }
    EXPECT_TRUE(launched.empty());
}

// The real launcher, with a stand-in xdg-open first on the PATH that writes down what it got.
TEST(Browser, DefaultOpenerGetsTheAddressUntouchedWithoutAShell) {
    char pattern[] = "/tmp/tilefleet-browser-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const std::filesystem::path record = folder / "arguments";
    {
        // The inner block closes the script before it is run; Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream script(folder / "xdg-open");
        // The script writes the argument count and then the arguments to a .part file, and renames
        // it when done. The record therefore appears complete, and the wait below cannot read half
        // of it.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << record.string() << ".part\"\nmv \""
               << record.string() << ".part\" \"" << record.string() << "\"\n";
    }
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = getenv("PATH") != nullptr ? getenv("PATH") : "";
    // The old PATH stays behind the new folder because the script itself needs mv.
    setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);

    const std::string url = "https://example.com/?q=a b;$(id)`id`|cat";
    const bool opened = Browser::OpenUrl(url);
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);

    // OpenUrl may return before the script has finished, so wait up to five seconds. If the record
    // never appears, contents stays empty and the comparison fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream in(record);
    std::stringstream contents;
    contents << in.rdbuf();
    // The leading 1 is the argument count: the address arrived whole despite its space.
    EXPECT_EQ(contents.str(), "1\n" + url + "\n");
    std::filesystem::remove_all(folder);
}

TEST(Browser, MissingOpenerIsLoggedNotFatal) {
    const std::string oldPath = getenv("PATH") != nullptr ? getenv("PATH") : "";
    setenv("PATH", "/nonexistent-folder", 1);
    LogCapture log;
    const bool opened = Browser::OpenUrl("https://example.com/");
    setenv("PATH", oldPath.c_str(), 1);
    // The failed start has to reach the caller as false as well as the log.
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.Contains("cannot start xdg-open", LogKind::Error));
}

}  // namespace
