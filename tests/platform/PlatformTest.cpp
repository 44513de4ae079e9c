/*
 * Checks quitting, and how the device language is worked out from locale names, the environment or
 * an explicit setting. Quit acts on the running Application and only logs an error when there is
 * none. The language tests change environment variables and a static override, both shared by the
 * whole process, so their fixture saves, clears and restores them around each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

using Engine::Application;
using Engine::LogCapture;
using Engine::LogKind;
using Engine::Platform;
using Engine::Time;

namespace {

TEST(Platform, QuitStopsTheRunningApplicationAfterTheFrame) {
    Application app;
    app.RunFrames(2);
    Platform::Quit();
    EXPECT_TRUE(app.QuitRequested());
    // Once quit is requested RunFrames runs no more frames, so the count stays at 2.
    app.RunFrames(10);
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST(Platform, QuitWithoutAnApplicationIsLoggedNotFatal) {
    LogCapture log;
    Platform::Quit();
    EXPECT_TRUE(log.Contains("no application", LogKind::Error));
}

TEST(Platform, LocaleNamesGiveLanguageNames) {
    // The encoding after the dot and the part after @ do not matter, nor does letter case, and
    // both _ and - separate the parts. C and POSIX count as English. Chinese is simplified unless
    // the region is TW or HK or the script is Hant. An unlisted or empty name gives Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"},
        {"en", "English"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"de_DE.UTF-8", "German"},
        {"fr_CA", "French"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"ru_RU.KOI8-R", "Russian"},
        {"ja_JP.eucJP", "Japanese"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"sr_RS@latin", "SerboCroatian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh", "ChineseSimplified"},
        {"zh-Hans-CN", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK.Big5-HKSCS", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"ZH_tw", "ChineseTraditional"},
        {"xx_YY", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Platform::LanguageOfLocale(locale), language) << locale;
    }
}

// Sets environment variables for one test and puts back what was there.
class PlatformLanguage : public testing::Test {
protected:
    // Clears the variables so that the locale of the machine running the tests cannot affect the
    // results.
    PlatformLanguage() {
        for (const char* name : kNames) {
            const char* value = getenv(name);
            // The value is copied because a later setenv or unsetenv may invalidate the pointer
            // from getenv. The optional keeps a variable that was unset apart from one set to an
            // empty string.
            saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~PlatformLanguage() override {
        for (const auto& [name, value] : saved) {
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        }
        // Drops an override left by SetDeviceLanguage, which would otherwise hide the environment
        // from later tests.
        Platform::ResetDeviceLanguage();
    }

    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

// Sets the variables from lowest to highest priority. Each change shows in the next call, so the
// environment is read anew and not cached.
TEST_F(PlatformLanguage, DeviceLanguageReadsLcAllThenLcMessagesThenLang) {
    EXPECT_EQ(Platform::DeviceLanguage(), "Unknown");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Platform::DeviceLanguage(), "German");
    setenv("LC_MESSAGES", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Platform::DeviceLanguage(), "ChineseTraditional");
    // An empty LC_ALL counts as unset, and LC_MESSAGES still decides.
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(Platform::DeviceLanguage(), "ChineseTraditional");
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Platform::DeviceLanguage(), "Japanese");
}

TEST_F(PlatformLanguage, SetLanguageWinsOverTheEnvironmentUntilReset) {
    setenv("LANG", "de_DE.UTF-8", 1);
    Platform::SetDeviceLanguage("ChineseSimplified");
    EXPECT_EQ(Platform::DeviceLanguage(), "ChineseSimplified");
    // The environment was untouched by the override, so German comes back.
    Platform::ResetDeviceLanguage();
    EXPECT_EQ(Platform::DeviceLanguage(), "German");
}

}  // namespace
