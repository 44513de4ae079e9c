/*
 * Draws small scenes offscreen and checks pixels, draw call counts and logged errors. Deck and
 * Mesh place objects, Draw renders a frame and returns its bitmap, and Share gives the part of a
 * region whose pixels pass a colour test. The last test does without the fixture: it makes its own
 * window and installs settings for the whole process.
 */
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/settings/Settings.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Engine::Material;
using Tests::PixelRegion;
using Tests::Share;

namespace {

class SceneRendering : public Tests::OffscreenScene, public testing::Test {
protected:
    // The middle of the screen, where a tile at the origin shows.
    static constexpr PixelRegion kMiddle{260, 470, 280, 490};

    std::shared_ptr<Material> red = Material::Create("Deck", Color::Red());
};

TEST_F(SceneRendering, TenTilesAndAThousandTakeTheSameDrawCalls) {
    Deck(3, red);
    // The deck of three by three gives nine tiles, and this one makes ten.
    Mesh("RaftTile", {0.0f, 0.0f, 8.0f}, red);
    Draw();
    const int ten = renderer.DrawCallsLastFrame();
    EXPECT_EQ(ten, 2) << "one for the tiles, one for the sea";
    EXPECT_EQ(renderer.LastFrame().InstancesOf("RaftTile"), 10);

    // Fills a grid 33 wide and 30 deep with a spacing of 2. The last one, i = 989, is column 32 of
    // row 29 and lands at x = 32, z = 28. With the ten from before this makes 1000.
    for (int i = 0; i < 990; ++i) {
        Mesh("RaftTile",
             {static_cast<float>(i % 33) * 2.0f - 32.0f, 0.0f, static_cast<float>(i / 33) * 2.0f - 30.0f},
             red);
    }
    Draw();
    EXPECT_EQ(renderer.LastFrame().InstancesOf("RaftTile"), 1000);
    // The tiles share one mesh and one material and go out as instances of a single call, so more
    // of them do not add calls.
    EXPECT_EQ(renderer.DrawCallsLastFrame(), ten);
}

TEST_F(SceneRendering, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    Engine::GameObject& hidden = Mesh("RaftTile", {0.0f, 0.0f, 0.0f}, red);
    // Shows first that the tile does fill the region; without this, the zero shares below would
    // also pass for a tile out of view.
    EXPECT_GT(Share(Draw(), kMiddle, Tests::IsRed), 0.9);
    hidden.SetActive(false);
    EXPECT_EQ(Share(Draw(), kMiddle, Tests::IsRed), 0.0);
    hidden.SetActive(true);
    hidden.GetComponent<Engine::MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(Share(Draw(), kMiddle, Tests::IsRed), 0.0);
    // The one call left is the sea.
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 1);
}

TEST_F(SceneRendering, TheSeaTakesItsMaterialsColourAndMovesWithTime) {
    renderer.GetOptions().seaMaterial = Material::Create("Water", Color(0.1f, 0.7f, 0.2f));
    const Engine::Bitmap first = Draw();
    // A pixel counts when green leads red and blue by more than 0.3. The material itself leads by
    // 0.6 and 0.5, which leaves room for shading.
    EXPECT_GT(
        Share(first, {0, 0, kWidth, kHeight}, [](Color c) { return c.g > c.r + 0.3f && c.g > c.b + 0.3f; }),
        0.95);
    app.RunSeconds(0.5);
    const Engine::Bitmap later = Draw();
    EXPECT_NE(first.rgba, later.rgba);
}

TEST_F(SceneRendering, WithoutACameraOnlyTheBackgroundIsDrawn) {
    Deck(2, red);
    camera.SetEnabled(false);
    const Engine::Bitmap frame = Draw();
    // Without a camera the sea is skipped along with the tiles, so not even its one call is made.
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 0);
    EXPECT_EQ(
        Share(frame, {0, 0, kWidth, kHeight},
              [](Color c) { return Tests::Near(c, Engine::SceneRenderer::kNoCameraBackground, 0.01f); }),
        1.0);
}

TEST_F(SceneRendering, AMeshWithAnUnknownNameIsDrawnAsACubeAndReportedOnce) {
    Engine::LogCapture log;
    // Enlarged three times so that the cube that takes its place fills the sampled region.
    Mesh("NoSuchShape", {0.0f, 0.0f, 0.0f}, red).GetTransform().SetLocalScale(Engine::Vector3(3.0f));
    Draw();
    Draw();
    EXPECT_GT(Share(Draw(), kMiddle, Tests::IsRed), 0.9);
    // Instances are counted under the name the mesh resolved to, not the one that was asked for.
    EXPECT_EQ(renderer.LastFrame().InstancesOf("Cube"), 1);
    // Three frames have been drawn by now, so the error is not repeated per frame.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("no mesh named 'NoSuchShape'", Engine::LogKind::Error));
}

TEST(SceneRendererSettings, TheSeaColourComesFromTheSettingsUnlessOneIsGiven) {
    Engine::Settings settings;
    std::string error;
    ASSERT_TRUE(Engine::Settings::Parse(R"({"render": {"seaColor": "#204060"}})", settings, error)) << error;
    Engine::Settings::Install(std::move(settings));
    Engine::Window window(Tests::OffscreenWindow());
    Engine::SceneRenderer fromSettings;
    EXPECT_EQ(fromSettings.SeaColor().ToHtmlRgb(), "204060");
    Engine::SceneRenderer::Options given;
    given.seaColor = Color::Blue();
    // The settings still hold 204060 here, so this shows that the given colour wins over them.
    EXPECT_EQ(Engine::SceneRenderer(given).SeaColor(), Color::Blue());
    // Puts default settings back, since the installed ones would otherwise stay in force for the
    // tests that follow.
    Engine::Settings::Install(Engine::Settings());
}

}  // namespace
