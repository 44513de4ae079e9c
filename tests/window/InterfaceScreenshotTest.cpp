// Pictures, rounded panels and a scrolled grid of cards as the player sees them, drawn offscreen
// over a black screen and judged by regions and colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/gl/PngFile.h"
#include "engine/gl/Texture.h"
#include "engine/gui/GuiLayer.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::Vector2;
using Tests::PixelRegion;
using Tests::Share;

namespace {

// Builds small widget trees by hand, renders them with the interface layer and measures what share
// of a pixel region passes a colour test. Each test places its widgets in canvas units through
// Picture, takes a bitmap with Frame, then uses OnCanvas to turn the same canvas units into the
// region that Share counts. The thresholds are loose where sprites or text overlap a region and
// tight where one flat colour should fill it. An empty region gives a share of 0, so regions have
// to stay larger than twice the margin OnCanvas takes off.
constexpr Color kBlue{0.2f, 0.4f, 0.9f, 1.0f};
constexpr Color kGreen{0.2f, 0.8f, 0.3f, 1.0f};

bool IsBlue(Color c) {
    return Tests::Near(c, kBlue, 0.08f);
}
bool IsGreen(Color c) {
    return Tests::Near(c, kGreen, 0.08f);
}
bool IsBlack(Color c) {
    return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f;
}
// Blended edge pixels do not count as white: half white over kBlue has a red of only 0.6.
bool IsWhite(Color c) {
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}

// The reference canvas on a 540 x 960 window: a canvas unit is half a pixel.
class InterfaceScreenshot : public Tests::OffscreenScene, public testing::Test {
protected:
    // gtest builds a new fixture for each test, so this runs before every one. With the camera off
    // no sea is drawn behind the widgets, which is what lets IsBlack stand for "nothing was drawn
    // here".
    InterfaceScreenshot() {
        camera.SetEnabled(false);
        Engine::SpriteLibrary::Reset();
    }

    // The corner is measured from the parent's lower-left corner, and the canvas stands in when no
    // parent is given. The sprite name doubles as the widget's name.
    Image& Picture(const char* sprite, Vector2 corner, Vector2 size, Color color,
                   GameObject* parent = nullptr) {
        auto& image = Tests::CornerWidget(sprite, corner, size, parent != nullptr ? *parent : canvasObject)
                          .AddComponent<Image>();
        image.SetSprite(sprite);
        image.SetColor(color);
        return image;
    }
    Engine::Bitmap Frame(const char* name) {
        Engine::Bitmap frame = Draw([this] { gui.Render(); });
        Tests::KeepPicture(frame, name);
        return frame;
    }
    // A rectangle of the canvas (lower-left corner, size) as bitmap rows, shrunk by a margin.
    static PixelRegion OnCanvas(float x, float y, float width, float height, int margin = 2) {
        // Canvas y grows upwards and bitmap rows grow downwards, so the upper edge y + height
        // becomes the first row. For (520, 820, 400, 60) the result is columns 262 to 458 and rows
        // 522 to 548. The margin keeps blended edges out of the count.
        return {static_cast<int>(x / 2) + margin, kHeight - static_cast<int>((y + height) / 2) + margin,
                static_cast<int>((x + width) / 2) - margin, kHeight - static_cast<int>(y / 2) - margin};
    }

    // The order of these members matters: the canvas component needs its object, and the interface
    // layer needs the window, which the base class has already built.
    GameObject& canvasObject = GameObject::Create("Canvas");
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Engine::GuiLayer gui{window};
};

TEST_F(InterfaceScreenshot, ARoundedPanelShowsItsTintAnIconAndALabelAndKeepsItsCornersRound) {
    Image& panel = Picture("panel", {140.0f, 800.0f}, {800.0f, 400.0f}, kBlue);
    panel.SetImageType(Image::Type::Sliced);
    // Inside the panel at (140, 800) the coin covers canvas x 200 to 500 and y 850 to 1150; the
    // label covers x 560 to 900 and y 900 to 1100. The regions checked below follow from these
    // sums.
    Picture("coin", {60.0f, 50.0f}, {300.0f, 300.0f}, Color::White(), &panel.GetGameObject());
    auto& label = Tests::CornerWidget("label", {420.0f, 100.0f}, {340.0f, 200.0f}, panel.GetGameObject())
                      .AddComponent<Engine::Text>();
    label.SetText("1250");
    label.SetFontSize(110);
    label.SetColor(Color::White());

    // The counter is shared by all textures, so the test compares against its value just before
    // the first frame instead of against zero.
    const int uploads = Engine::Texture::Uploads();
    const Engine::Bitmap frame = Frame("rounded_panel");
    EXPECT_EQ(Engine::Texture::Uploads(), uploads + 1) << "the atlas goes to OpenGL once";
    Frame("rounded_panel_again");
    EXPECT_EQ(Engine::Texture::Uploads(), uploads + 1) << "and is kept for later frames";

    // The panel's middle is its colour; its corner is rounded off, the black screen shows there.
    EXPECT_GT(Share(frame, OnCanvas(520.0f, 820.0f, 400.0f, 60.0f), IsBlue), 0.95);
    // Without a margin this is a square of 5 x 5 pixels, and at least 23 of the 25 must be black.
    // The usual margin of 2 would leave a single pixel.
    EXPECT_GT(Share(frame, OnCanvas(140.0f, 1190.0f, 10.0f, 10.0f, 0), IsBlack), 0.9);
    EXPECT_LT(Share(frame, OnCanvas(140.0f, 1000.0f, 800.0f, 200.0f), IsBlack), 0.05)
        << "only the corners are cut";
    EXPECT_GT(Share(frame, OnCanvas(250.0f, 900.0f, 200.0f, 200.0f), Tests::IsYellow), 0.5) << "the coin";
    const double white = Share(frame, OnCanvas(560.0f, 900.0f, 340.0f, 200.0f), IsWhite);
    EXPECT_GT(white, 0.05) << "the label";
    // The upper limit rules out a solid white box where the glyphs should be.
    EXPECT_LT(white, 0.6);
}

TEST_F(InterfaceScreenshot, AnImageWhosePictureIsMissingShowsItsColour) {
    // The capture starts before the file is set, so the error is counted whether it is logged on
    // setting or on drawing.
    Engine::LogCapture log;
    Image& image = Picture("", {200.0f, 200.0f}, {400.0f, 300.0f}, kGreen);
    image.SetFile("/nonexistent/picture.png");
    const Engine::Bitmap frame = Frame("missing_picture");
    EXPECT_GT(Share(frame, OnCanvas(200.0f, 200.0f, 400.0f, 300.0f), IsGreen), 0.95);
    Frame("missing_picture_again");
    // Two frames have been drawn by now, so a single error means that the failure is not reported
    // again on each frame.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("/nonexistent/picture.png", Engine::LogKind::Error));
}

// Fifty cards in a grid of three columns inside a scroll view 800 x 1000 at (140, 400), scrolled
// 700 units down: only the cards inside the viewport are drawn.
TEST_F(InterfaceScreenshot, AScrolledGridOfCardsIsClippedToItsViewport) {
    GameObject& view = Tests::CornerWidget("Scroll View", {140.0f, 400.0f}, {800.0f, 1000.0f}, canvasObject);
    view.AddComponent<Engine::RectMask>();
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    GameObject& contentObject = GameObject::Create("Content", &view.GetTransform());
    auto& content = contentObject.AddComponent<Engine::RectTransform>();
    // Anchored to the view's top edge with its pivot there too, the content moves up as its y
    // grows: 700 puts its top at canvas y 2100. The height of 100 is only a start value, which the
    // fitter replaces.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, 100.0f});
    content.SetAnchoredPosition({0.0f, 700.0f});
    auto& grid = contentObject.AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize({240.0f, 300.0f});
    grid.SetSpacing({20.0f, 20.0f});
    grid.SetPadding({10.0f, 10.0f, 0.0f, 0.0f});
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    contentObject.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // Fifty cards fill sixteen rows of three and leave two for a seventeenth. The size of 10 x 10
    // is a placeholder, since the grid gives each card its cell size.
    for (int i = 0; i < 50; ++i) {
        Image& card = Picture("panel", {0.0f, 0.0f}, {10.0f, 10.0f}, kGreen, &contentObject);
        card.SetImageType(Image::Type::Sliced);
        Picture("gem", {60.0f, 90.0f}, {120.0f, 120.0f}, Color::White(), &card.GetGameObject());
    }
    // The layout has to run once before the content's size is read: 17 rows and 16 gaps make 5420.
    // That leaves 4420 units to scroll in a viewport of 1000, so the offset of 700 is not clamped.
    app.RunFrames(1);
    EXPECT_EQ(content.Size().y, 17 * 300.0f + 16 * 20.0f) << "the fitter holds seventeen rows";
    EXPECT_NEAR(content.AnchoredPosition().y, 700.0f, 1e-3f) << "well inside its ends";

    const Engine::Bitmap frame = Frame("scrolled_cards");
    // Rows are 320 apart from the content's top, 700 above the viewport's top (canvas y 1400): the
    // fourth row spans canvas y 840 to 1140, the third row 1160 to 1460.
    EXPECT_GT(Share(frame, OnCanvas(180.0f, 850.0f, 160.0f, 60.0f), IsGreen), 0.95) << "a card in view";
    EXPECT_GT(Share(frame, OnCanvas(150.0f, 1405.0f, 240.0f, 55.0f), IsBlack), 0.99)
        << "the third row's top, above the viewport";
    // The gem's square takes about a quarter of this region, hence the lower threshold.
    EXPECT_GT(Share(frame, OnCanvas(150.0f, 1160.0f, 240.0f, 235.0f), IsGreen), 0.5)
        << "the third row's bottom, in view";
    // Unclipped, the sixth row would span canvas y 200 to 500 and put green here, so black shows
    // that the mask cuts the lower edge as well.
    EXPECT_GT(Share(frame, OnCanvas(150.0f, 300.0f, 800.0f, 95.0f), IsBlack), 0.99) << "below the viewport";
}

}  // namespace
