/*
 * Draws UI widgets through the GUI layer and measures how much of an area has the expected colour.
 * A test places a widget by its corner and size in canvas units, renders one frame and passes the
 * same kind of figures to the pixel conversion, so placing and checking share one coordinate
 * system. Sample areas may be smaller than the widget, to look at just one part of it.
 */
#include <gtest/gtest.h>

#include "engine/gui/GuiLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/ui/UiFixture.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Tests::PixelRegion;
using Tests::Share;

namespace {

bool IsGreen(Color c) {
    return c.g > 0.8f && c.r < 0.2f && c.b < 0.2f;
}

// Widgets over a black screen (no camera), on the reference canvas at half size: a canvas unit
// is half a pixel, and canvas y counts from the bottom while bitmap rows count from the top.
class WidgetDrawing : public Tests::OffscreenScene, public testing::Test {
protected:
    WidgetDrawing() { camera.SetEnabled(false); }

    // The corner counts from the parent's own corner, and without a parent from the canvas: a
    // child at (0, 0) in a panel at (100, 1000) starts where the panel does.
    GameObject& Widget(Vector2 corner, Vector2 size, GameObject* parent = nullptr) {
        return Tests::CornerWidget("widget", corner, size, parent != nullptr ? *parent : canvasObject);
    }

    // The pixels of a widget placed at `corner` with `size` in canvas units.
    static PixelRegion PixelsOf(Vector2 corner, Vector2 size) {
        // Halves the units, flips y and trims two pixels from each side so that blended edges do
        // not count. With a height of 960, corner (100, 1000) and size (800, 100) give columns 52
        // to 448 and rows 412 to 458.
        return {static_cast<int>(corner.x / 2) + 2, kHeight - static_cast<int>((corner.y + size.y) / 2) + 2,
                static_cast<int>((corner.x + size.x) / 2) - 2, kHeight - static_cast<int>(corner.y / 2) - 2};
    }

    Engine::Bitmap Frame() {
        return Draw([this] { gui.Render(); });
    }

    GameObject& canvasObject = GameObject::Create("Canvas");
    // Must stay below `canvasObject`: members are initialised in the order of declaration, and
    // this one is added to that object.
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Engine::GuiLayer gui{window};
};

TEST_F(WidgetDrawing, AFilledImageShowsItsFillFromTheLeft) {
    auto& bar = Widget({100.0f, 1000.0f}, {800.0f, 100.0f}).AddComponent<Engine::Image>();
    bar.SetColor(Color::Green());
    bar.SetImageType(Engine::Image::Type::Filled);
    bar.SetFillAmount(0.25f);
    const Engine::Bitmap frame = Frame();
    EXPECT_GT(Share(frame, PixelsOf({100.0f, 1000.0f}, {200.0f, 100.0f}), IsGreen), 0.95);
    // A quarter of 800 units ends the fill at x = 300. The empty part is sampled from 320 on,
    // which keeps clear of the fill's edge.
    EXPECT_EQ(Share(frame, PixelsOf({320.0f, 1000.0f}, {580.0f, 100.0f}), IsGreen), 0.0);
}

TEST_F(WidgetDrawing, ACanvasGroupFadesWhatLiesBelowIt) {
    GameObject& panel = Widget({100.0f, 1000.0f}, {400.0f, 400.0f});
    panel.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Widget({0.0f, 0.0f}, {400.0f, 400.0f}, &panel).AddComponent<Engine::Image>();
    const Engine::Bitmap frame = Frame();
    // The child's image is white and the group on its parent halves its alpha; over black that
    // leaves a grey of 0.5.
    EXPECT_GT(Share(frame, PixelsOf({100.0f, 1000.0f}, {400.0f, 400.0f}),
                    [](Color c) { return Tests::Near(c, Color(0.5f, 0.5f, 0.5f), 0.05f); }),
              0.95);
}

TEST_F(WidgetDrawing, AButtonThatCannotBePressedIsDimmed) {
    GameObject& live = Widget({100.0f, 1000.0f}, {300.0f, 150.0f});
    live.AddComponent<Engine::Image>();
    live.AddComponent<Engine::Button>();
    GameObject& locked = Widget({600.0f, 1000.0f}, {300.0f, 150.0f});
    locked.AddComponent<Engine::Image>();
    locked.AddComponent<Engine::Button>().SetInteractable(false);
    const Engine::Bitmap frame = Frame();
    auto white = [](Color c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; };
    EXPECT_GT(Share(frame, PixelsOf({100.0f, 1000.0f}, {300.0f, 150.0f}), white), 0.95);
    // The two buttons differ only in position and in being interactable. Not a single pixel of the
    // locked one may reach the 0.95 that counts as white.
    EXPECT_EQ(Share(frame, PixelsOf({600.0f, 1000.0f}, {300.0f, 150.0f}), white), 0.0);
}

TEST_F(WidgetDrawing, ASliderWithoutGraphicsDrawsItsValueAsAFilledTrack) {
    auto& slider = Widget({100.0f, 1000.0f}, {800.0f, 80.0f}).AddComponent<Engine::Slider>();
    slider.SetValue(0.5f);
    const Engine::Bitmap frame = Frame();
    auto lit = [](Color c) { return c.b > 0.5f; };
    // The track runs from x = 100 to 900, so a value of 0.5 fills it up to 500. One sample (140 to
    // 340) lies within the fill and the other (600 to 850) beyond it, both in a thin strip at
    // mid-height. The blue channel tells fill from bare track.
    EXPECT_GT(Share(frame, PixelsOf({140.0f, 1030.0f}, {200.0f, 20.0f}), lit), 0.9);
    EXPECT_LT(Share(frame, PixelsOf({600.0f, 1030.0f}, {250.0f, 20.0f}), lit), 0.05);
}

}  // namespace
