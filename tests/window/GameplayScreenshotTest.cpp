// The game scene as the player first sees it, drawn offscreen and judged by regions and colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/scenes/SandboxDef.h"
#include "engine/camera/Camera.h"
#include "engine/gui/GuiLayer.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Ship.h"
#include "game/ui/InGameUI.h"
#include "tests/content/SandboxKit.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Tests::PixelRegion;
using Tests::Share;

namespace {

class GameplayScreenshot : public Tests::SandboxWorld {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    GameplayScreenshot() { Engine::ScreenSync::Apply(kWidth, kHeight); }
    ~GameplayScreenshot() override { Engine::Screen::Reset(); }

    // Two seconds of the game scene from seed 1, then its picture with the HUD over it.
    Engine::Bitmap PlayAndDraw() {
        Engine::Random::InitState(1);
        app.Scenes().SetBuildList({"Startup", "Gameplay"});
        app.Scenes().LoadSceneNow(0);
        app.RunFrames(120);
        Engine::ScreenSync::Apply(kWidth, kHeight);
        renderer.Render(kWidth, kHeight);
        gui.Render();
        Engine::Bitmap frame = Engine::FrameCapture::Read(kWidth, kHeight);
        window.SwapBuffers();
        return frame;
    }

    // A screen rectangle (pixels, y up) as bitmap rows and columns.
    static PixelRegion Rows(const Engine::Rectangle& rect) {
        return {std::max(0, static_cast<int>(rect.x)),
                std::max(0, static_cast<int>(kHeight - rect.y - rect.height)),
                std::min(kWidth, static_cast<int>(rect.x + rect.width)),
                std::min(kHeight, static_cast<int>(kHeight - rect.y))};
    }
    // The square of `halfSide` world units around a point on the deck, on screen.
    static PixelRegion AroundOnScreen(const Engine::Camera& camera, Vector3 centre, float halfSide) {
        const Vector3 a = camera.WorldToScreenPoint(centre + Vector3(-halfSide, 0.1f, -halfSide));
        const Vector3 b = camera.WorldToScreenPoint(centre + Vector3(halfSide, 0.1f, halfSide));
        return Rows({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)});
    }

    Engine::Window window{Tests::OffscreenWindow()};
    Engine::SceneRenderer renderer;
    Engine::GuiLayer gui{window};
};

bool Near(Color a, Color b, float tolerance) {
    return Tests::Near(a, b, tolerance);
}

TEST_F(GameplayScreenshot, WaterAroundThePlayersShipInTheMiddleWithItsRailsAndTheMoneyCounter) {
    const Engine::Bitmap frame = PlayAndDraw();
    ASSERT_EQ(app.Scenes().ActiveScene().Name(), "Gameplay");
    const Tilefleet::Content::SandboxDef def = Tilefleet::Content::SandboxDef::Authored();
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto* player = Engine::GameObject::Find("Player");
    ASSERT_NE(player, nullptr);

    const Color sea = renderer.SeaColor();
    EXPECT_GT(Share(frame, {0, 0, kWidth, kHeight}, [&](Color c) { return Near(c, sea, 0.2f); }), 0.6);

    // The camera has the ship in the middle of the screen.
    const Vector3 ship = camera->WorldToScreenPoint(player->GetTransform().Position());
    EXPECT_NEAR(ship.x, kWidth * 0.5f, kWidth * 0.1f);
    EXPECT_NEAR(ship.y, kHeight * 0.5f, kHeight * 0.1f);
    // Its rails, lit or shaded, in the ship's colour around the tile; none of it far from there.
    auto railColored = [&](Color c) {
        const Color rails = def.PlayerRails;
        return c.r > 0.35f && c.r > 2.2f * c.g && c.r > 2.2f * c.b && rails.r > 2.2f * rails.g;
    };
    const Vector3 centre = player->GetTransform().Position();
    EXPECT_GT(Share(frame, AroundOnScreen(*camera, centre, 1.3f), railColored), 0.01);
    const PixelRegion ring = AroundOnScreen(*camera, centre, 3.0f);
    EXPECT_LT(Share(frame, {0, ring.bottom, kWidth, kHeight}, railColored), 0.01);

    // The counter's digits where its text's rect is.
    auto* hud = Voral::UI::InGameUI::Instance;
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->MoneyText);
    const Color money = hud->MoneyText->GetColor();
    const PixelRegion label = Rows(hud->MoneyText->GetComponent<Engine::RectTransform>()->ScreenRect());
    EXPECT_GT(Share(frame, label, [&](Color c) { return Near(c, money, 0.25f); }), 0.004);
    EXPECT_LT(Share(frame, {0, label.bottom + 4, kWidth, label.bottom + 120},
                    [&](Color c) { return Near(c, money, 0.1f); }),
              0.002);
}

}  // namespace
