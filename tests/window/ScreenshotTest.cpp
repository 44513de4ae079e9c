// The picture the player sees, read back from an offscreen frame and judged by regions and colours.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gui/GuiLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Tests::PixelRegion;
using Tests::Share;

namespace {

// Renders the 3D scene with a text over it and checks that both land where the camera and the
// layout put them. World points go through the camera into bitmap rows, which gives the deck's
// expected outline; the text's box is worked out by hand from its rect. Regions inside must have
// the colour, and regions outside must be almost free of it.
class Screenshot : public Tests::OffscreenScene, public testing::Test {
protected:
    // Where a world point lands in the bitmap's rows and columns.
    Vector2 Pixel(Vector3 world) const {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        return {screen.x, static_cast<float>(kHeight) - screen.y};
    }

    // The deck's outline on screen, grown (or shrunk, for a negative margin) by `margin` pixels.
    PixelRegion DeckOnScreen(float halfSide, float margin) const {
        // Screen up is world +Z, so the corner at -x, +z is the upper left one and its opposite
        // the lower right.
        const Vector2 a = Pixel({-halfSide, 0.08f, halfSide});
        const Vector2 b = Pixel({halfSide, 0.08f, -halfSide});
        // Rounding goes outwards: with a margin of 3, a left edge at 100.4 becomes 97 and a right
        // edge at 439.6 becomes 443.
        return {static_cast<int>(std::floor(a.x - margin)), static_cast<int>(std::floor(a.y - margin)),
                static_cast<int>(std::ceil(b.x + margin)), static_cast<int>(std::ceil(b.y + margin))};
    }

    Engine::GuiLayer gui{window};
};

TEST_F(Screenshot, RedTilesFloatOnTheSeaAndTheMoneyTextShowsWhereItsRectIs) {
    // Tiles stand at -2, 0 and 2 on both axes, two units apart, so the deck reaches 3 units from
    // the origin.
    Deck(3, Engine::Material::Create("Deck", Color::Red()));
    Engine::GameObject& canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    Engine::GameObject& label = Engine::GameObject::Create("Money", &canvasObject.GetTransform());
    auto& rect = label.AddComponent<Engine::RectTransform>();
    // With anchors and pivot in the lower-left corner, the anchored position is that corner
    // itself: canvas x 90 to 990, y 1650 to 1810.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta({900.0f, 160.0f});
    rect.SetAnchoredPosition({90.0f, 1650.0f});
    auto& text = label.AddComponent<Engine::Text>();
    text.SetText("MONEY 12345 金币");
    text.SetFontSize(96);
    text.SetColor(Color::Yellow());
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    app.RunFrames(3);

    const Engine::Bitmap frame = Draw([this] { gui.Render(); });

    const Color sea = renderer.SeaColor();
    const PixelRegion whole{0, 0, kWidth, kHeight};
    EXPECT_GT(Share(frame, whole, [&](Color c) { return Tests::Near(c, sea, 0.18f); }), 0.7);
    // Drawn in by 6 pixels to keep the deck's blended rim out of the count.
    EXPECT_GT(Share(frame, DeckOnScreen(3.0f, -6.0f), Tests::IsRed), 0.95);
    const PixelRegion deck = DeckOnScreen(3.0f, 3.0f);
    // The strips left of, right of and below the grown outline must hold next to no red, so a deck
    // that is too large or shifted fails here.
    EXPECT_LT(Share(frame, {0, 0, deck.left, kHeight}, Tests::IsRed), 0.001);
    EXPECT_LT(Share(frame, {deck.right, 0, kWidth, kHeight}, Tests::IsRed), 0.001);
    EXPECT_LT(Share(frame, {0, deck.bottom, kWidth, kHeight}, Tests::IsRed), 0.001);

    // The text's rect: 45..495 across, 55..135 down, at half the reference canvas.
    const PixelRegion textBox{45, 55, 495, 135};
    EXPECT_GT(Share(frame, textBox, Tests::IsYellow), 0.05);
    EXPECT_LT(Share(frame, {0, textBox.bottom, kWidth, kHeight}, Tests::IsYellow), 0.0005);
    EXPECT_TRUE(gui.Fonts().Glyphs().Contains(U'金'));
}

}  // namespace
