// The base scene as the window shows it, drawn offscreen and judged by regions and colours.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/CampScript.h"
#include "tests/base/BaseKit.h"
#include "tests/window/OffscreenScene.h"

namespace {

using Engine::Color;
using Engine::Vector3;
using Tests::Share;

const Vector3 kOrigin(0.0f);
const Vector3 kEast(2.0f, 0.0f, 0.0f);

bool IsSea(Color c, Color sea) {
    return Tests::Near(c, sea, 0.06f);
}

class BaseScreenshot : public Tests::BaseWorld, protected Tests::OffscreenGame {
protected:
    // The base entered and its camera's ease-in over, as the player sees it after a moment.
    const Tilefleet::Content::BaseBuildScene::Layout& EnterAndSettle() {
        const auto& base = EnterBase();
        Seconds(3.2);
        return base;
    }
    Engine::Bitmap Picture(const std::string& name) {
        Frames(1);
        Engine::Bitmap frame = Draw();
        Tests::KeepPicture(frame, name);
        return frame;
    }
    // The square of `half` world units around a point of the base on screen.
    Tests::PixelRegion Around(Vector3 world, float half) const {
        const Engine::Camera& camera = *Tilefleet::Content::BaseBuildScene::Last().camera;
        const Vector3 a = camera.WorldToScreenPoint(world + Vector3(-half, 0.0f, -half));
        const Vector3 b = camera.WorldToScreenPoint(world + Vector3(half, 0.0f, half));
        return Rows({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)});
    }
    static Tests::PixelRegion Panel(const Engine::GameObject& object) {
        const auto* rect = object.GetComponentInChildren<Engine::RectTransform>();
        EXPECT_NE(rect, nullptr) << object.Name();
        return rect != nullptr ? Rows(rect->ScreenRect()) : Tests::PixelRegion{0, 0, 0, 0};
    }
    // Share of the region that is not the sea.
    double Built(const Engine::Bitmap& frame, const Tests::PixelRegion& region) const {
        const Color sea = renderer.SeaColor();
        return 1.0 - Share(frame, region, [&](Color c) { return IsSea(c, sea); });
    }
};

TEST_F(BaseScreenshot, OnFirstEntryOneTileStandsInTheMiddleWithItsCounters) {
    const auto& base = EnterAndSettle();
    const Engine::Bitmap frame = Picture("base_first");
    EXPECT_GT(Built(frame, Around(kOrigin, 0.8f)), 0.8) << "the first tile";
    EXPECT_EQ(base.unitCount->GetText(), "0/15");
    EXPECT_EQ(base.crystals->GetText(), "110");
}

TEST_F(BaseScreenshot, ACampAndATurretStandOnTheirTilesWithTheCampsCountOverIt) {
    EnterAndSettle();
    BuyTile(kEast);
    BuildOn(kOrigin, true);
    BuildOn(kEast, false);
    Seconds(1.0);
    CampScript& camp = *All<CampScript>()[0];
    camp.SetUnitCount(12);
    const Engine::Bitmap frame = Picture("base_camp_turret");
    // Each building rises over its tile: the column above the tile is no longer sea.
    for (const Vector3 at : {kOrigin, kEast}) {
        EXPECT_GT(Built(frame, Around(at + Vector3(0.0f, 1.0f, 0.0f), 0.5f)), 0.5);
    }
    // The count's plate, dark over the bright camp, carries the gold number.
    const auto* plate =
        camp._textUnitCount->GetTransform().Parent()->GetGameObject().GetComponent<Engine::RectTransform>();
    ASSERT_NE(plate, nullptr);
    const Tests::PixelRegion region = Rows(plate->ScreenRect());
    EXPECT_GT(Share(frame, region, [](Color c) { return c.r + c.g + c.b < 0.9f; }), 0.4) << "the plate";
    EXPECT_GT(Share(frame, region, [](Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.5f; }), 0.02)
        << "the number";
}

TEST_F(BaseScreenshot, TwoEqualBuildingsInARowShowTheMergeHint) {
    const auto& base = EnterAndSettle();
    BuyTile(kEast);
    BuildOn(kOrigin, false);
    BuildOn(kEast, false);
    ASSERT_TRUE(base.mergeHint->ActiveInHierarchy());
    const Engine::Bitmap frame = Picture("base_merge_hint");
    // The pointing hand over the hint's place, and the hint line between the two turrets.
    const Vector3 hand = base.mergeHint->GetTransform().Position() + Vector3(0.0f, 1.2f, 0.0f);
    EXPECT_GT(Built(frame, Around(hand, 0.3f)), 0.3);
}

TEST_F(BaseScreenshot, AFullBarOpensTheFightScreenOverTheBase) {
    const auto& base = EnterAndSettle();
    Control().SetUnitCount(15);
    Frames(2);
    ASSERT_TRUE(base.panelBattle->ActiveInHierarchy());
    const Engine::Bitmap frame = Picture("base_fight");
    EXPECT_GT(Built(frame, Panel(*base.panelBattle)), 0.5);
}

}  // namespace
