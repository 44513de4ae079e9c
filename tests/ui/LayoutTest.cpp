/*
 * Checks how a widget's rectangle on screen follows from its anchors, pivot, position, size and
 * scale, and from the canvas's own scale. The tests change one of these and read the rectangle
 * straight away, with no frame in between, so the geometry has to be current on every read.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UiFixture.h"

using Engine::GameObject;
using Engine::Rectangle;
using Engine::RectTransform;
using Engine::Vector2;

namespace {

void ExpectRect(const Rectangle& actual, const Rectangle& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class Layout : public testing::Test, protected Tests::UiFixture {};

TEST_F(Layout, AWidgetsScreenRectangleComesFromItsAnchorsPivotPositionAndSize) {
    GameObject& panel = Widget("panel", {100.0f, 200.0f}, {300.0f, 400.0f});
    ExpectRect(panel.GetComponent<RectTransform>()->ScreenRect(), {100.0f, 200.0f, 300.0f, 400.0f});

    // Centred in the panel, half its width, 50 high, 20 above the panel's centre.
    GameObject& label = GameObject::Create("label", &panel.GetTransform());
    auto& rect = label.AddComponent<RectTransform>();
    // The anchors span half of the panel's 300, and the size delta adds to that span: 150 + 0
    // wide, 0 + 50 high. The pivot point lies at x 100 + 150 = 250 and y 200 + 200 + 20 = 420, so
    // the lower-left corner is (175, 395).
    rect.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    rect.SetSizeDelta({0.0f, 50.0f});
    rect.SetAnchoredPosition({0.0f, 20.0f});
    ExpectRect(rect.ScreenRect(), {175.0f, 395.0f, 150.0f, 50.0f});
    EXPECT_EQ(rect.Size(), Vector2(150.0f, 50.0f));
}

TEST_F(Layout, OnAScreenOfAnotherSizeTheCanvasScalesByWidthOrHeightAndWidgetsKeepTheirAnchors) {
    auto& topRight = *Widget("corner", {0.0f, 0.0f}, {100.0f, 100.0f}).GetComponent<RectTransform>();
    topRight.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    topRight.SetPivot({1.0f, 1.0f});
    topRight.SetAnchoredPosition({0.0f, 0.0f});

    canvas.SetScreenSize({2160.0f, 3000.0f});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f) << "matching the width";
    // At scale 2 the 100 units cover 200 pixels, and the corner anchor keeps the widget against
    // 2160 and 3000.
    ExpectRect(topRight.ScreenRect(), {1960.0f, 2800.0f, 200.0f, 200.0f});

    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 3000.0f / 1920.0f);
    // Halfway, the width ratio 2 and the height ratio 1.5625 blend as a geometric mean, about
    // 1.768; a plain average would give 1.781.
    canvas.SetMatchWidthOrHeight(0.5f);
    EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(2.0f * 3000.0f / 1920.0f), 1e-5f);
    const float side = 100.0f * canvas.ScaleFactor();
    ExpectRect(topRight.ScreenRect(), {2160.0f - side, 3000.0f - side, side, side});
}

TEST_F(Layout, AWidgetsWorldPositionIsItsPivotInScreenPixels) {
    canvas.SetScreenSize({540.0f, 960.0f});
    auto& rect = *Widget("w", {100.0f, 100.0f}, {50.0f, 50.0f}).GetComponent<RectTransform>();
    EXPECT_EQ(Vector2(rect.GetTransform().Position()), Vector2(50.0f, 50.0f));

    // The way back divides by the scale: 540 / 1080 is 0.5, so pixel (270, 480) becomes (540, 960)
    // in canvas units.
    rect.GetTransform().SetPosition({270.0f, 480.0f, 0.0f});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(540.0f, 960.0f));
}

TEST_F(Layout, StretchedChildrenFollowTheirParentsSizeAndKeepTheirMargins) {
    GameObject& panel = Widget("panel", {0.0f, 0.0f}, {400.0f, 400.0f});
    auto& fill = *Widget("fill", {0.0f, 0.0f}, {0.0f, 0.0f}, &panel).GetComponent<RectTransform>();
    fill.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With stretched anchors the size delta is the difference from the parent: 400 - 20 = 380,
    // which the centred pivot splits into margins of 10.
    fill.SetSizeDelta({-20.0f, -20.0f});
    fill.SetPivot({0.5f, 0.5f});
    fill.SetAnchoredPosition({0.0f, 0.0f});
    ExpectRect(fill.ScreenRect(), {10.0f, 10.0f, 380.0f, 380.0f});

    panel.GetComponent<RectTransform>()->SetSizeDelta({200.0f, 100.0f});
    ExpectRect(fill.ScreenRect(), {10.0f, 10.0f, 180.0f, 80.0f});
    // Axis 0 is the width. The size asked for is the final one, whatever the anchors span, here
    // 200.
    fill.SetSizeWithCurrentAnchors(0, 100.0f);
    EXPECT_FLOAT_EQ(fill.Size().x, 100.0f);
}

TEST_F(Layout, ScaledWidgetsCoverMoreOfTheScreen) {
    auto& rect = *Widget("w", {100.0f, 100.0f}, {50.0f, 50.0f}).GetComponent<RectTransform>();
    // Scaling works about the pivot, here the lower-left corner, so that corner stays at (100,
    // 100) while the size doubles.
    rect.SetLocalScale({2.0f, 2.0f, 1.0f});
    ExpectRect(rect.ScreenRect(), {100.0f, 100.0f, 100.0f, 100.0f});
}

}  // namespace
