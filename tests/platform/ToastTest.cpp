/*
 * Checks the one toast slot over simulated seconds: how long a toast lasts, what a second one does
 * to it, and that it ends with its application.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Toast.h"
#include "engine/time/Time.h"

using Engine::Application;
using Engine::LogCapture;
using Engine::Time;
using Engine::Toast;

namespace {

TEST(Toast, ShowsForItsTimeInRealSecondsAndIsLogged) {
    Application app;
    Toast::Clear();
    LogCapture log;
    // At scale zero scaled time stands still, so the countdown below has to run on unscaled time.
    Time::SetTimeScale(0.0f);
    Toast::Show("暂无广告！");
    EXPECT_EQ(log.Count("Toast: 暂无广告！"), 1);
    EXPECT_EQ(Toast::Current(), "暂无广告！");
    EXPECT_DOUBLE_EQ(Toast::RemainingSeconds(), Toast::kSeconds);

    app.RunSeconds(3.0);
    EXPECT_EQ(Toast::Current(), "暂无广告！");
    // With 3.0 s gone and 0.5 s left, a toast lasts 3.5 s; the next 0.6 s passes that end.
    EXPECT_NEAR(Toast::RemainingSeconds(), 0.5, 1e-6);
    app.RunSeconds(0.6);
    EXPECT_FALSE(Toast::Current().has_value());
    EXPECT_EQ(Toast::RemainingSeconds(), 0.0);
}

TEST(Toast, NewToastReplacesTheCurrentOneAndRestartsTheTime) {
    Application app;
    Toast::Show("first");
    app.RunSeconds(3.0);
    Toast::Show("second");
    app.RunSeconds(3.0);
    EXPECT_EQ(Toast::Current(), "second");
    Toast::Clear();
    EXPECT_FALSE(Toast::Current().has_value());
}

TEST(Toast, ToastOfAnEndedApplicationIsNotShownByTheNextOne) {
    {
        Application first;
        first.RunSeconds(2.0);
        Toast::Show("old");
    }
    Application second;
    EXPECT_FALSE(Toast::Current().has_value());
}

}  // namespace
