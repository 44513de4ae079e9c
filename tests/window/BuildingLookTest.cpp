// The building rafts as the player sees them from the game's camera, drawn offscreen: each building
// stands out from a bare tile and from every other building. With TILEFLEET_LOOK_DIR set to a
// folder, the pictures are written there too, for a person to look at.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/scenes/SandboxDef.h"
#include "engine/gl/PngFile.h"
#include "engine/scene/GameObject.h"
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
        if (const char* folder = std::getenv("TILEFLEET_LOOK_DIR")) {
            std::string error;
            const std::filesystem::path file = std::filesystem::path(folder) / (name + ".png");
            EXPECT_TRUE(Engine::PngFile::Write(file, frame, error)) << error;
        }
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

}  // namespace
