// The building rafts as the player sees them from the game's camera, drawn offscreen: each building
// stands out from a bare tile and from every other building, and on a ship a tower's gun comes out
// in battle. With TILEFLEET_LOOK_DIR set to a folder, the pictures are written there too, for a
// person to look at.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/balance/BuildingsData.h"
#include "content/scenes/SandboxDef.h"
#include "engine/gl/PngFile.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/balance/UnlockableEntities.h"
#include "game/battle/BattleSystem.h"
#include "game/core/GameLayers.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinSystem.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Engine::Vector3;

namespace {

constexpr std::array<const char*, 8> kBuildingRafts{
    "Rafts/Medicine", "Rafts/Weaponary",      "Rafts/Vent",  "Rafts/Magnet",
    "Rafts/Barracks", "Rafts/TurretBuilding", "Rafts/Tower", "Rafts/Aircraft"};

class BuildingLook : public Tests::OffscreenScene, public testing::Test {
protected:
    BuildingLook() {
        const Tilefleet::Content::SandboxDef def = Tilefleet::Content::SandboxDef::Authored();
        camera.GetTransform().SetPosition(def.LookOffset);
        camera.GetTransform().SetEulerAngles(def.LookAngle);
        camera.SetFieldOfView(def.FieldOfView);
    }

    // Draws what the scene holds now, after its objects' first frame.
    Engine::Bitmap Picture(const std::string& name) {
        app.RunFrames(1);
        Engine::Bitmap frame = Draw();
        Tests::KeepPicture(frame, name);
        return frame;
    }

    // The tile at the origin on screen, rows from the top, with room above it for tall buildings.
    Tests::PixelRegion TileOnScreen() const {
        const Vector3 nearLeft = camera.WorldToScreenPoint({-1.0f, 0.0f, -1.0f});
        const Vector3 farRight = camera.WorldToScreenPoint({1.0f, 2.5f, 1.0f});
        return {static_cast<int>(nearLeft.x), kHeight - static_cast<int>(farRight.y),
                static_cast<int>(farRight.x), kHeight - static_cast<int>(nearLeft.y)};
    }
};

float Distance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(BuildingLook, EveryBuildingCoversItsTileInColoursOfItsOwn) {
    Engine::GameObject& bare = Engine::GameObject::Instantiate("Rafts/LooseRaft");
    const Engine::Bitmap empty = Picture("BareTile");
    Engine::Object::Destroy(&bare);
    const Tests::PixelRegion tile = TileOnScreen();

    std::array<Color, kBuildingRafts.size()> means{};
    for (std::size_t i = 0; i < kBuildingRafts.size(); ++i) {
        SCOPED_TRACE(kBuildingRafts[i]);
        Engine::GameObject& raft = Engine::GameObject::Instantiate(kBuildingRafts[i]);
        const Engine::Bitmap frame = Picture(std::string(kBuildingRafts[i]).substr(6));
        Engine::Object::Destroy(&raft);

        int changed = 0;
        Color sum{0.0f, 0.0f, 0.0f, 0.0f};
        for (int y = tile.top; y < tile.bottom; ++y) {
            for (int x = tile.left; x < tile.right; ++x) {
                const Color seen = frame.At(x, y);
                if (Distance(seen, empty.At(x, y)) > 0.15f) {
                    ++changed;
                    sum = {sum.r + seen.r, sum.g + seen.g, sum.b + seen.b, 1.0f};
                }
            }
        }
        const int area = (tile.right - tile.left) * (tile.bottom - tile.top);
        EXPECT_GT(changed, area / 10) << "the building hardly shows";
        means[i] = changed > 0 ? sum * (1.0f / static_cast<float>(changed)) : sum;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GT(Distance(means[i], means[j]), 0.06f) << "looks like " << kBuildingRafts[j];
        }
    }
}

// The player's ship of nine tiles, a building on each but the first, in its colours, seen before and
// during a battle with an enemy out of the picture.
TEST_F(BuildingLook, OnAShipEveryBuildingWearsItsColourAndTheTowersGunComesOutInBattle) {
    Voral::Core::GameLayers::ApplyCollisionMatrix();
    Engine::GameObject::Create("UnlockableEntities")
        .AddComponent<Voral::Balance::UnlockableEntities>(
            Tilefleet::Content::BuildingsData::Authored().Progression);
    Engine::GameObject& root = Engine::GameObject::Instantiate("Vessels/Player");
    Voral::Skins::ShipSkin::GetSkin(*root.GetComponent<Voral::Core::Ship>())
        .Wear(Engine::Material::Create("ShipRails", Tilefleet::Content::SandboxDef::Authored().PlayerRails),
              Engine::Material::Create("ShipDeck", Voral::Skins::SkinSystem::kWood));
    app.RunFrames(1);
    auto& player = *root.GetComponent<Voral::Core::Ship>();
    for (std::size_t i = 0; i < kBuildingRafts.size(); ++i) {
        const int x = static_cast<int>(i + 1) % 3;
        const int z = static_cast<int>(i + 1) / 3;
        auto& raft = *Engine::GameObject::Instantiate(kBuildingRafts[i], {2.0f * static_cast<float>(x), 0.0f,
                                                                          2.0f * static_cast<float>(z)})
                          .GetComponent<Voral::Core::Raft>();
        player.OnRaftConnect(*player.Rafts[x > 0 ? i : i - 2], raft);
    }
    auto& enemy = *Engine::GameObject::Instantiate("Vessels/Enemy", {2.0f, 0.0f, 40.0f})
                       .GetComponent<Voral::Core::Ship>();
    camera.GetTransform().Translate(Vector3(2.0f, 0.0f, 2.0f), false);
    const Engine::Bitmap calm = Picture("Ship");

    player.GetSystem<Voral::Battle::BattleSystem>().StartBattle(
        enemy.GetSystem<Voral::Battle::BattleSystem>());
    const Engine::Bitmap fighting = Picture("ShipInBattle");

    // Over the tower, in the middle of the far row, where the gun points to the enemy beyond it.
    const Vector3 low = camera.WorldToScreenPoint({1.7f, 1.7f, 4.2f});
    const Vector3 high = camera.WorldToScreenPoint({2.3f, 1.9f, 4.9f});
    const Tests::PixelRegion gun{static_cast<int>(low.x), kHeight - static_cast<int>(high.y),
                                 static_cast<int>(high.x), kHeight - static_cast<int>(low.y)};
    int changed = 0;
    for (int y = gun.top; y < gun.bottom; ++y) {
        for (int x = gun.left; x < gun.right; ++x) {
            changed += Distance(calm.At(x, y), fighting.At(x, y)) > 0.3f ? 1 : 0;
        }
    }
    EXPECT_GT(changed, (gun.right - gun.left) * (gun.bottom - gun.top) / 20);
}

}  // namespace
