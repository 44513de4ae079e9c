/*
 * Checks the static screen state: a 1080 by 1920 default, a safe area that a new size widens back
 * to the full screen, and a throw for a zero width or dpi.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/Screen.h"

using Engine::Screen;

namespace {

TEST(Screen, DefaultsToAPortraitPhoneAndANewSizeResetsTheSafeArea) {
    Screen::Reset();
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::SafeArea(), (Screen::Rect{0, 0, 1080, 1920}));

    Screen::SetSafeArea({0, 60, 1080, 1800});
    EXPECT_EQ(Screen::SafeArea(), (Screen::Rect{0, 60, 1080, 1800}));
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::SafeArea(), (Screen::Rect{0, 0, 720, 1280}));
    EXPECT_THROW(Screen::SetSize(0, 100), std::logic_error);
    EXPECT_THROW(Screen::SetDpi(0.0f), std::logic_error);
    // Puts the static state back, since it would otherwise carry over to later tests.
    Screen::Reset();
}

}  // namespace
