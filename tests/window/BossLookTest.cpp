// A hand-made boss arrangement as the player sees it from the game's camera, drawn offscreen: the
// red health bar over the boss, the translucent shield over its deck and the beams from its towers.
// With TILEFLEET_LOOK_DIR set to a folder, the picture is written there too, for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/balance/BuildingsData.h"
#include "content/bosses/BossesDef.h"
#include "content/scenes/SandboxDef.h"
#include "engine/gl/PngFile.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/balance/BossContainer.h"
#include "game/balance/UnlockableEntities.h"
#include "game/battle/BossPowerShild.h"
#include "game/core/GameLayers.h"
#include "game/core/Ship.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Engine::Vector3;

namespace {

class BossLook : public Tests::OffscreenScene, public testing::Test {
protected:
    BossLook() {
        Voral::Core::GameLayers::ApplyCollisionMatrix();
        Engine::GameObject::Create("UnlockableEntities")
            .AddComponent<Voral::Balance::UnlockableEntities>(
                Tilefleet::Content::BuildingsData::Authored().Progression);
        const Tilefleet::Content::SandboxDef def = Tilefleet::Content::SandboxDef::Authored();
        camera.GetTransform().SetPosition(def.LookOffset);
        camera.GetTransform().SetEulerAngles(def.LookAngle);
        camera.SetFieldOfView(def.FieldOfView);
    }

    Engine::Bitmap Picture(const char* name) {
        app.RunFrames(1);
        Engine::Bitmap frame = Draw();
        Tests::KeepPicture(frame, name);
        return frame;
    }
    // The pixels within `half` of a world point's place on screen.
    Tests::PixelRegion Around(Vector3 world, int half) const {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x);
        const int y = kHeight - static_cast<int>(screen.y);
        return {std::max(0, x - half), std::max(0, y - half), std::min(kWidth, x + half),
                std::min(kHeight, y + half)};
    }
};

bool IsBeam(Color c) {
    return c.b > 0.75f && c.g > 0.65f && c.r < 0.75f;
}

TEST_F(BossLook, TheBossShowsItsRedHealthBarUnderItsShieldWithTheTowersBeamsRunningToIt) {
    Engine::GameObject& root = Engine::GameObject::Instantiate("Bosses/Fortress");
    app.RunFrames(2);
    const auto* container = root.GetComponent<Voral::Balance::BossContainer>();
    ASSERT_NE(container, nullptr);
    Voral::Core::Ship& boss = *container->BossShip;
    const Engine::Transform* bar = boss.GetTransform().Find("HpBar");
    ASSERT_NE(bar, nullptr);
    // The camera stands where it follows the boss's deck.
    camera.GetTransform().Translate(boss.GetTransform().Position() + Vector3(1.0f, 0.0f, 1.0f), false);
    const Engine::Bitmap shielded = Picture("BossShielded");

    // The bar's left half is filled red.
    const Vector3 barLeftHalf = bar->TransformPoint({-0.25f, 0.0f, 0.0f});
    EXPECT_GT(Tests::Share(shielded, Around(barLeftHalf, 6), Tests::IsRed), 0.6) << "no red bar";

    // Each beam shows between its tower and the boss.
    int beamsSeen = 0;
    for (auto* beam : root.GetComponentsInChildren<Engine::LineRenderer>()) {
        const Vector3 midway = (beam->GetPosition(1) + beam->GetPosition(2)) * 0.5f;
        beamsSeen += Tests::Share(shielded, Around(midway, 3), IsBeam) > 0.2 ? 1 : 0;
    }
    EXPECT_EQ(beamsSeen, 3);

    // The shield tints the boss's deck blue; without it the deck shows its own colours.
    const auto* power = boss.GetComponent<Voral::BossModule::BossPowerShild>();
    ASSERT_NE(power, nullptr);
    power->_shild->SetActive(false);
    const Engine::Bitmap open = Picture("BossOpen");
    const Tests::PixelRegion deck = Around(boss.GetTransform().TransformPoint({1.0f, 0.5f, 1.0f}), 30);
    auto bluer = [&](const Engine::Bitmap& frame) {
        double sum = 0.0;
        for (int y = deck.top; y < deck.bottom; ++y) {
            for (int x = deck.left; x < deck.right; ++x) {
                sum += frame.At(x, y).b - frame.At(x, y).r;
            }
        }
        return sum / ((deck.right - deck.left) * (deck.bottom - deck.top));
    };
    EXPECT_GT(bluer(shielded) - bluer(open), 0.08) << "the shield hardly shows";
}

}  // namespace
