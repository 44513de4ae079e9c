// The sandbox sea around the player's ship, drawn offscreen and judged by regions and colours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "content/balance/BuildingsData.h"
#include "content/rafts/RaftTileDef.h"
#include "content/scenes/SandboxDef.h"
#include "engine/camera/Camera.h"
#include "engine/gui/GuiLayer.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balance/PPSave.h"
#include "game/core/Raft.h"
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

// A convex outline on screen (pixels, y up), its corners counter-clockwise.
using Outline = std::vector<Vector2>;

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The smallest convex outline around the points (Andrew's monotone chain): the lower chain left
// to right, then the upper one back.
Outline ConvexHull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    Outline hull;
    auto chain = [&hull](auto first, auto last) {
        const std::size_t start = hull.size();
        for (auto point = first; point != last; ++point) {
            while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), *point) <= 0.0f) {
                hull.pop_back();
            }
            hull.push_back(*point);
        }
        hull.pop_back();  // the chain's last point starts the next one
    };
    chain(points.begin(), points.end());
    chain(points.rbegin(), points.rend());
    return hull;
}

// How far the point lies inside the outline, in pixels; negative outside.
float Depth(const Outline& outline, Vector2 point) {
    float depth = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        depth = std::min(depth, Cross(a, b, point) / glm::length(b - a));
    }
    return depth;
}

// The player's rails, lit or shaded.
bool IsPlayerRail(Color c) {
    return c.r > 0.35f && c.r > 2.2f * c.g && c.r > 2.2f * c.b;
}

class GameplayScreenshot : public Tests::SandboxWorld, protected Tests::OffscreenGame {
protected:
    // Two seconds of the sandbox sea from seed 1.
    void Play() {
        Engine::Random::InitState(1);
        app.Scenes().SetBuildList({"Sandbox"});
        app.Scenes().LoadSceneNow(0);
        app.RunFrames(120);
    }
    Engine::Bitmap PlayAndDraw() {
        Play();
        return Draw();
    }
    // The square of `halfSide` world units around a point on the deck, on screen.
    static PixelRegion AroundOnScreen(const Engine::Camera& camera, Vector3 centre, float halfSide) {
        const Vector3 a = camera.WorldToScreenPoint(centre + Vector3(-halfSide, 0.1f, -halfSide));
        const Vector3 b = camera.WorldToScreenPoint(centre + Vector3(halfSide, 0.1f, halfSide));
        return Rows({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)});
    }

    struct RailPixels {
        int onDeck = 0;
        // Near the ship but off every tile: a rail that floats on the water or sticks out.
        int astray = 0;
    };
    // The rail-coloured pixels within a few world units of the ship's tiles, sorted into those on a
    // tile (inside its outline, grown by a few pixels) and those off every tile.
    static RailPixels CountRails(const Engine::Bitmap& frame, const Engine::Camera& camera,
                                 const Voral::Core::Ship& ship) {
        constexpr float kReach = 1.5f;
        constexpr float kMarginPixels = 3.0f;
        std::vector<Outline> tiles;
        std::vector<Outline> around;
        for (const Engine::Ref<Voral::Core::Raft>& raft : ship.Rafts) {
            tiles.push_back(TileOutline(camera, *raft, 0.0f));
            around.push_back(TileOutline(camera, *raft, kReach));
        }
        auto deepest = [](const std::vector<Outline>& outlines, Vector2 point) {
            float depth = std::numeric_limits<float>::lowest();
            for (const Outline& outline : outlines) {
                depth = std::max(depth, Depth(outline, point));
            }
            return depth;
        };
        RailPixels pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Vector2 point(static_cast<float>(x) + 0.5f, static_cast<float>(kHeight - y) - 0.5f);
                if (!IsPlayerRail(frame.At(x, y)) || deepest(around, point) < 0.0f) {
                    continue;
                }
                ++(deepest(tiles, point) >= -kMarginPixels ? pixels.onDeck : pixels.astray);
            }
        }
        return pixels;
    }
    // The tile's box from the water line to `height` (just above its rails), grown by `grow` world
    // units each way across the sea, as it shows on screen.
    static constexpr float kAboveRails = 0.6f;
    static Outline TileOutline(const Engine::Camera& camera, const Voral::Core::Raft& raft, float grow,
                               float height = kAboveRails) {
        const float half = Tilefleet::Content::RaftTileDef::Authored().Size * 0.5f + grow;
        std::vector<Vector2> corners;
        for (float x : {-half, half}) {
            for (float z : {-half, half}) {
                for (float y : {0.0f, height}) {
                    const Vector3 at =
                        camera.WorldToScreenPoint(raft.GetTransform().TransformPoint({x, y, z}));
                    corners.emplace_back(at.x, at.y);
                }
            }
        }
        return ConvexHull(std::move(corners));
    }
};

bool Near(Color a, Color b, float tolerance) {
    return Tests::Near(a, b, tolerance);
}

TEST_F(GameplayScreenshot, WaterAroundThePlayersShipInTheMiddleWithItsRailsAndTheMoneyCounter) {
    const Engine::Bitmap frame = PlayAndDraw();
    ASSERT_EQ(app.Scenes().ActiveScene().Name(), "Sandbox");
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
    ASSERT_TRUE(IsPlayerRail(def.PlayerRails));
    const Vector3 centre = player->GetTransform().Position();
    EXPECT_GT(Share(frame, AroundOnScreen(*camera, centre, 1.3f), IsPlayerRail), 0.01);
    const PixelRegion ring = AroundOnScreen(*camera, centre, 3.0f);
    EXPECT_LT(Share(frame, {0, ring.bottom, kWidth, kHeight}, IsPlayerRail), 0.01);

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

TEST_F(GameplayScreenshot, EachRailStandsOnItsOwnEdgeOfTheTileAlsoOnAShipThatHasGrown) {
    Play();
    auto* player = Engine::GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    auto* playerShip = player->GetComponent<Voral::Core::Ship>();
    ASSERT_NE(playerShip, nullptr);
    Voral::Core::Ship& ship = *playerShip;
    ASSERT_EQ(ship.Rafts.size(), 1u);
    ASSERT_NE(Engine::Camera::Main(), nullptr);
    const Engine::Camera& camera = *Engine::Camera::Main();

    const RailPixels alone = CountRails(Draw(), camera, ship);
    EXPECT_GT(alone.onDeck, 300);
    EXPECT_EQ(alone.astray, 0);

    // Loose rafts bolted on as a touch would: a square of four tiles with a fifth behind it.
    auto boltOn = [&](Voral::Core::Raft& from, Vector3 toward) -> Voral::Core::Raft& {
        Engine::GameObject& loose =
            Engine::GameObject::Instantiate("Rafts/LooseRaft", from.WorldPosition() + toward * 2.0f);
        auto& raft = *loose.GetComponent<Voral::Core::Raft>();
        from.OnRaftCollide(from, raft);
        return raft;
    };
    Voral::Core::Raft& first = *ship.Rafts.front();
    Voral::Core::Raft& front = boltOn(first, {0.0f, 0.0f, 1.0f});
    boltOn(first, {1.0f, 0.0f, 0.0f});
    boltOn(front, {1.0f, 0.0f, 0.0f});
    boltOn(first, {0.0f, 0.0f, -1.0f});
    app.RunFrames(30);
    ASSERT_EQ(ship.Rafts.size(), 5u);

    const RailPixels grown = CountRails(Draw(), camera, ship);
    EXPECT_GT(grown.onDeck, alone.onDeck);
    EXPECT_EQ(grown.astray, 0);
}

// The part of a building raft that is the building itself: a child with its ship-coloured trim
// beside it ("Tower" and "TowerTrim"), without the tile, its rails and what flies or reaches off it.
std::vector<Engine::GameObject*> BuildingParts(const Voral::Core::Raft& raft) {
    std::vector<Engine::GameObject*> parts;
    const Engine::Transform& root = raft.GetTransform();
    for (int i = 0; i < root.ChildCount(); ++i) {
        Engine::GameObject& child = root.GetChild(i).GetGameObject();
        for (int j = 0; j < root.ChildCount(); ++j) {
            if (root.GetChild(j).GetGameObject().Name() == child.Name() + "Trim") {
                parts.push_back(&child);
                parts.push_back(&root.GetChild(j).GetGameObject());
            }
        }
    }
    return parts;
}

TEST_F(GameplayScreenshot, TheUnlockedBuildingsArriveOnThePlayersShipEachShowingOnItsOwnTile) {
    // Progress from an earlier run: every building of the unlock order is the player's.
    auto& save = Voral::Balance::PPSave::Instance(
        Tilefleet::Content::BuildingsData::Authored().Progression.UnlockOrder);
    for (const auto& building : save.UnlockOrder()) {
        save.UnlockBuilding(Voral::Balance::Personality::Player, building, false);
    }
    Engine::Random::InitState(1);
    app.Scenes().SetBuildList({"Sandbox"});
    app.Scenes().LoadSceneNow(0);
    app.RunFrames(5 * 60);
    Engine::GameObject* root = Engine::GameObject::Find("Player");
    ASSERT_NE(root, nullptr);
    Voral::Core::Ship* ship = root->GetComponent<Voral::Core::Ship>();
    const Engine::Camera* main = Engine::Camera::Main();
    ASSERT_TRUE(ship != nullptr && main != nullptr);
    const Voral::Core::Ship& player = *ship;
    const Engine::Camera& camera = *main;
    // Six buildings and a plain raft after every two, all bolted on.
    ASSERT_EQ(player.Rafts.size(), 1u + 6u + 2u);
    const Engine::Bitmap frame = Draw();

    std::vector<std::string> seen;
    for (const Engine::Ref<Voral::Core::Raft>& listed : player.Rafts) {
        const Voral::Core::Raft& raft = *listed;
        const std::vector<Engine::GameObject*> parts = BuildingParts(raft);
        if (parts.empty()) {
            continue;
        }
        seen.push_back(raft.GetGameObject().Name());
        SCOPED_TRACE(raft.GetGameObject().Name());
        // The same moment without the building: what changes is the building's own picture.
        for (Engine::GameObject* part : parts) {
            part->SetActive(false);
        }
        const Engine::Bitmap without = Draw();
        for (Engine::GameObject* part : parts) {
            part->SetActive(true);
        }
        // The deck, and the column over it up to the tallest building's top.
        const Outline tile = TileOutline(camera, raft, 0.0f, 0.0f);
        const Outline above = TileOutline(camera, raft, 0.2f, 2.6f);
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (Tests::Near(frame.At(x, y), without.At(x, y), 0.05f)) {
                    continue;
                }
                const Vector2 point(static_cast<float>(x) + 0.5f, static_cast<float>(kHeight - y) - 0.5f);
                ++(Depth(above, point) >= 0.0f ? inside : outside);
            }
        }
        float area = 0.0f;
        for (std::size_t i = 0; i < tile.size(); ++i) {
            area += Cross(Vector2(0.0f), tile[i], tile[(i + 1) % tile.size()]) * 0.5f;
        }
        EXPECT_GT(inside, static_cast<int>(area * 0.15f)) << "the building hardly shows on its tile";
        EXPECT_LT(outside, inside / 10) << "the building shows away from its tile";
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAre("VentRaft", "BarracksRaft", "MagnetRaft",
                                                    "TurretBuildingRaft", "TowerRaft", "AircraftRaft"));
}

}  // namespace
