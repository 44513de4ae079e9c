/*
 * Draws the GUI over an offscreen view of the sea and judges what appears by the share of pixels
 * that still have the sea's colour. Each frame pumps the window's events and then renders the
 * layer, so whatever was set or pushed beforehand shows in the bitmap returned. Console
 * visibility, the toast and the overlay source are reached through static calls rather than
 * through the fixture's layer, so the destructor resets them between tests.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/gui/GuiLayer.h"
#include "engine/gui/Overlay.h"
#include "engine/platform/Toast.h"
#include "engine/window/EventPump.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Engine::GuiLayer;
using Engine::Overlay;
using Engine::OverlayPanel;
using Tests::PixelRegion;
using Tests::Share;

namespace {

constexpr PixelRegion kWhole{0, 0, 540, 960};

bool IsSea(Color c) {
    return Tests::Near(c, Engine::SceneRenderer::kDefaultSeaColor, 0.18f);
}

class GuiOverTheSea : public Tests::OffscreenScene, public testing::Test {
protected:
    ~GuiOverTheSea() override {
        // A source may capture locals of the test body by reference, so it must be gone before a
        // later test draws a frame.
        Overlay::SetSource(nullptr);
        GuiLayer::SetConsoleVisible(false);
        Engine::Toast::Clear();
    }

    Engine::Bitmap Frame() {
        pump.Pump();
        return Draw([this] { gui.Render(); });
    }

    // A press and release of the left button at a window point, as the player would make it.
    void Click(int x, int y) {
        // Puts the cursor at the point the events name, so that both agree on where the press is.
        SDL_WarpMouseInWindow(window.Handle(), x, y);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
            // A frame after each event lets the GUI see the button down in one frame and up in the
            // next.
            Frame();
        }
    }

    GuiLayer gui{window};
    Engine::EventPump pump{window};
};

TEST_F(GuiOverTheSea, TheConsoleWindowStaysHiddenUntilCodeShowsIt) {
    EXPECT_FALSE(GuiLayer::ConsoleVisible());
    EXPECT_GT(Share(Frame(), kWhole, IsSea), 0.95);
    GuiLayer::SetConsoleVisible(true);
    const double seaLeft = Share(Frame(), kWhole, IsSea);
    // The console must cover a good part of the screen but not all of it: between 30 and 70
    // percent of the pixels stay sea.
    EXPECT_LT(seaLeft, 0.7);
    EXPECT_GT(seaLeft, 0.3);
}

TEST_F(GuiOverTheSea, AToastShowsNearTheBottomUntilItRunsOut) {
    const PixelRegion bottom{0, 600, 540, 960};
    const double before = Share(Frame(), bottom, IsSea);
    Engine::Toast::Show("Saved 已保存");
    // The region is 540 x 360 pixels, so a drop of 0.02 means that about 3,900 of them no longer
    // look like sea.
    EXPECT_LT(Share(Frame(), bottom, IsSea), before - 0.02);
    EXPECT_TRUE(gui.Fonts().Glyphs().Contains(U'保'));
    Engine::Toast::Clear();
    EXPECT_DOUBLE_EQ(Share(Frame(), bottom, IsSea), before);
}

TEST_F(GuiOverTheSea, CharactersPreparedAheadAreInTheFontBeforeAnyTextShowsThem) {
    GuiLayer::PrepareGlyphs("船长");
    Frame();
    EXPECT_TRUE(gui.Fonts().Glyphs().Contains(U'船'));
    // Counted after the frame that took in the prepared characters. Showing the same two again
    // needs no build, while the new character in the next toast costs exactly one.
    const int builds = gui.Fonts().Builds();
    Engine::Toast::Show("船长");
    Frame();
    EXPECT_EQ(gui.Fonts().Builds(), builds);
    Engine::Toast::Show("新船");
    Frame();
    EXPECT_EQ(gui.Fonts().Builds(), builds + 1);
}

TEST_F(GuiOverTheSea, TheOverlayCoversTheGameAndItsCloseButtonWorksOnceTheCountdownIsOver) {
    double secondsLeft = 2.0;
    int closed = 0;
    // The captures are by reference, so the test changes the countdown between frames without
    // setting a new source, and the panel vanishes once `closed` is counted up.
    Overlay::SetSource([&]() -> std::optional<OverlayPanel> {
        if (closed > 0) {
            return std::nullopt;
        }
        return OverlayPanel{"Advertisement", "A simulated advertisement", secondsLeft, "Close",
                            [&] { ++closed; }};
    });
    EXPECT_LT(Share(Frame(), kWhole, IsSea), 0.05);
    // Both clicks hit the same point, so only the countdown can explain their different results.
    Click(270, 630);
    EXPECT_EQ(closed, 0) << "the button waits for the countdown";
    secondsLeft = 0.0;
    Click(270, 630);
    EXPECT_EQ(closed, 1);
    EXPECT_GT(Share(Frame(), kWhole, IsSea), 0.95);
}

}  // namespace
