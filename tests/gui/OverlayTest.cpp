/*
 * Checks the overlay's rules without drawing anything: a panel exists only while a source supplies
 * one, and closing runs the panel's action only once its countdown is at zero.
 */
#include <gtest/gtest.h>

#include "engine/gui/Overlay.h"

using Engine::Overlay;
using Engine::OverlayPanel;

namespace {

class Overlays : public testing::Test {
protected:
    // The source is static state, and the first test counts on starting without one.
    ~Overlays() override { Overlay::SetSource(nullptr); }
};

TEST_F(Overlays, NothingShowsWithoutASourceOrWhileTheSourceHasNothing) {
    EXPECT_FALSE(Overlay::Current());
    EXPECT_FALSE(Overlay::PressClose());
    Overlay::SetSource([] { return std::optional<OverlayPanel>(); });
    EXPECT_TRUE(Overlay::HasSource());
    EXPECT_FALSE(Overlay::Current());
    EXPECT_FALSE(Overlay::PressClose());
}

TEST_F(Overlays, TheCloseButtonWorksOnlyOnceTheCountdownIsOver) {
    double left = 1.5;
    int closes = 0;
    // Builds the panel from the current value of `left`, so setting that to zero unlocks the
    // button without a new source.
    Overlay::SetSource([&] {
        return std::optional<OverlayPanel>({"Ad", "Watch", left, "Close", [&] { ++closes; }});
    });
    ASSERT_TRUE(Overlay::Current());
    EXPECT_EQ(Overlay::Current()->title, "Ad");
    EXPECT_FALSE(Overlay::PressClose());
    left = 0.0;
    EXPECT_TRUE(Overlay::PressClose());
    EXPECT_EQ(closes, 1);
    Overlay::SetSource(nullptr);
    EXPECT_FALSE(Overlay::HasSource());
}

}  // namespace
