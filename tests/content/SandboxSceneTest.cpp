/*
 * Builds the sandbox sea from its data and checks the result, first directly through
 * SandboxScene::Build and later through the scene manager by scene name. Most scene tests seed the
 * engine's random numbers, build from a small def, run a few frames and then inspect the returned
 * layout. A separate parameterised suite feeds broken JSON to SandboxDef and checks the report and
 * the repaired value. The last test loses the player's ship and follows the scene through its
 * restart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/vessels/VesselDef.h"
#include "engine/input/InputInjector.h"
#include "engine/json/JsonValue.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/battle/CountStats.h"
#include "game/core/MovementSystem.h"
#include "game/core/Raft.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinSystem.h"
#include "game/ui/InGameUI.h"
#include "game/units/UnitSystem.h"
#include "game/world/MoneyDebris.h"
#include "tests/content/SandboxKit.h"

using Engine::GameObject;
using Engine::Vector3;
using Tilefleet::Content::SandboxDef;
using Tilefleet::Content::SandboxRing;
using Tilefleet::Content::SandboxScene;

namespace {

class Sandbox : public Tests::SandboxWorld {
protected:
    // Taken from the vessel's data, so crew expectations follow a change of the template.
    static std::size_t VesselCrew() { return Tilefleet::Content::VesselDef::Find("Enemy")->Crew.size(); }
    // Measured from the world's origin, which is where the player's ship is placed and where the
    // rings are centred.
    static float Distance(const Engine::Ref<GameObject>& object) {
        return glm::length(object->GetTransform().Position());
    }
    // Demands the exact count as well as the radii, so a thing that was dropped fails just like
    // one that was misplaced. The ASSERTs leave only this helper; the calling test goes on.
    static void ExpectInRing(const std::vector<Engine::Ref<GameObject>>& objects, const SandboxRing& ring) {
        ASSERT_EQ(static_cast<int>(objects.size()), ring.Count);
        for (const auto& object : objects) {
            ASSERT_TRUE(object);
            EXPECT_GE(Distance(object), ring.MinRadius - 1e-3f) << object->Name();
            EXPECT_LE(Distance(object), ring.MaxRadius + 1e-3f) << object->Name();
        }
    }
    // Every placed thing's position, in placement order.
    static std::vector<Vector3> Positions(const SandboxScene::Layout& layout) {
        std::vector<Vector3> all;
        // The order of the groups matters, since layouts are compared as whole vectors. Pointers
        // in the list avoid copying the groups.
        for (const auto* group : {&layout.looseRafts, &layout.swimmers, &layout.chests, &layout.barrels}) {
            for (const auto& object : *group) {
                all.push_back(object->GetTransform().Position());
            }
        }
        // Apart from the loop above because enemies are held as ships, not as plain game objects.
        for (const auto& enemy : layout.enemies) {
            all.push_back(enemy->GetTransform().Position());
        }
        return all;
    }
};

TEST_F(Sandbox, PlacesWhatTheDataCountsInItsRingsClearOfThePlayersShip) {
    Engine::Random::InitState(3);
    Engine::LogCapture log;
    SandboxDef def = SmallSea();
    def.ChestMoney = 70;
    def.EnemyCrew = 3;
    const SandboxScene::Layout layout = SandboxScene::Build(def);
    // The crews board on the first frame, so the crew count below would be too low without running
    // any.
    Frames(2);

    ASSERT_TRUE(layout.player);
    EXPECT_EQ(layout.player->GetTransform().Position(), Vector3(0.0f));
    ExpectInRing(layout.looseRafts, def.LooseRafts);
    ExpectInRing(layout.swimmers, def.Swimmers);
    ExpectInRing(layout.chests, def.Chests);
    ExpectInRing(layout.barrels, def.Barrels);
    ASSERT_EQ(layout.enemies.size(), 1u);
    // Looser than the other rings: after two frames, half a unit below the minimum of 24 is still
    // accepted.
    EXPECT_GE(glm::length(layout.enemies[0]->GetTransform().Position()), 24.0f - 0.5f);
    // Nothing within the ship's own tile and margin, even after two frames afloat.
    for (const Vector3 at : Positions(layout)) {
        // The rings of this sea start at 6 and the clearance is 4, which leaves two units to spare
        // for drift.
        EXPECT_GT(glm::length(at), SandboxDef::kPlayerClearance);
    }
    EXPECT_EQ(layout.chests[0]->GetComponent<Voral::World::MoneyDebris>()->count, 70);
    // The sea's crew boards on top of the vessel's own.
    EXPECT_EQ(layout.enemies[0]->GetSystem<Voral::Units::UnitSystem>().Units.size(), 3u + VesselCrew());
    EXPECT_EQ(Voral::Skins::ShipSkin::GetSkin(*layout.player).RaftMaterial->GetColor(), def.PlayerRails);
    EXPECT_FALSE(Voral::Core::MovementSystem::GlobalLock);
    EXPECT_EQ(Voral::Core::MovementSystem::AreaSize, def.AreaSize);
    ASSERT_TRUE(layout.camera);
    ASSERT_TRUE(layout.hud);
    // The text must show the wallet's current amount, whatever earlier tests left in it.
    EXPECT_EQ(layout.hud->MoneyText->GetText(), std::to_string(Voral::Currency::Money::SoftCurrency()));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(Sandbox, ALooseRaftBoltedOnTakesTheShipsRailColour) {
    Engine::Random::InitState(4);
    SandboxDef def;
    // Empties the sea, so the raft created below is the only one the ship can meet.
    def.LooseRafts.Count = def.Swimmers.Count = def.Chests.Count = def.Barrels.Count = def.Enemies.Count = 0;
    const SandboxScene::Layout layout = SandboxScene::Build(def);
    GameObject& loose = GameObject::Instantiate("Rafts/LooseRaft", Vector3(0.0f, 0.0f, 4.5f));
    Frames(1);
    // Steers towards +z, where the loose raft waits 4.5 units ahead.
    Engine::InputInjector::SetJoystick({0.0f, 1.0f});
    // Two seconds at 60 frames each.
    Frames(2 * 60);
    Engine::InputInjector::ReleaseJoystick();
    Frames(2);

    ASSERT_EQ(layout.player->Rafts.size(), 2u);
    const auto* raft = loose.GetComponent<Voral::Core::Raft>();
    // The ship's own raft comes first in the list. The second must be the very object that was
    // floating loose, not a copy of it.
    ASSERT_EQ(layout.player->Rafts[1].Get(), raft);
    int painted = 0;
    // An ASSERT inside the lambda ends only that call. The counter is therefore reached only for a
    // rail that exists and has a material, and the total of four, one for each side, catches a
    // rail that was skipped.
    raft->ActionWithBorderRenderer([&](Engine::MeshRenderer* rail) {
        ASSERT_NE(rail, nullptr);
        ASSERT_NE(rail->SharedMaterial(), nullptr);
        EXPECT_EQ(rail->SharedMaterial()->GetColor(), def.PlayerRails);
        ++painted;
    });
    EXPECT_EQ(painted, 4);
}

TEST_F(Sandbox, TheLayoutFollowsTheEngineSeedUnlessTheDataFixesOne) {
    const SandboxDef def = SmallSea();
    // Reseeds before each build, because the previous build has already drawn from the generator.
    // No frame runs before the positions are taken, so they are compared exactly as placed.
    auto layoutFor = [&](std::uint32_t engineSeed, const SandboxDef& with) {
        Engine::Random::InitState(engineSeed);
        return Positions(SandboxScene::Build(with));
    };
    const std::vector<Vector3> first = layoutFor(5, def);
    EXPECT_EQ(layoutFor(5, def), first);
    EXPECT_NE(layoutFor(6, def), first);

    SandboxDef fixed = def;
    fixed.LayoutSeed = 42;
    // The engine seeds differ, yet the layouts must match: a LayoutSeed in the data takes the
    // place of the engine's seed.
    EXPECT_EQ(layoutFor(5, fixed), layoutFor(6, fixed));
}

TEST_F(Sandbox, CrowdedRingsStillPlaceEveryThingInsideTheirRing) {
    Engine::Random::InitState(9);
    SandboxDef def = SmallSea();
    // The ring from 4 to 6 covers about 63 square units, under 1.6 for each of the 40 rafts, while
    // one cell of a ship is 2 by 2. They cannot all keep apart, and the count and the ring must
    // hold even so.
    def.LooseRafts = {40, 4.0f, 6.0f};
    const SandboxScene::Layout layout = SandboxScene::Build(def);
    ExpectInRing(layout.looseRafts, def.LooseRafts);
}

TEST_F(Sandbox, AnUnknownTemplateIsNamedAndItsThingsLeftOut) {
    Engine::Random::InitState(1);
    Engine::LogCapture log;
    SandboxDef def = SmallSea();
    def.SwimmerUnit = "Units/Nobody";
    // Unlike the swimmers, the enemy is still placed: only its extra crew is left out, and it
    // sails with the vessel's own.
    def.EnemyCrewUnit = "Units/Ghost";
    const SandboxScene::Layout layout = SandboxScene::Build(def);
    Frames(1);

    EXPECT_TRUE(layout.swimmers.empty());
    EXPECT_TRUE(
        log.Contains("sandbox.json: swimmerUnit names no template 'Units/Nobody'", Engine::LogKind::Error));
    EXPECT_TRUE(
        log.Contains("sandbox.json: enemyCrewUnit names no template 'Units/Ghost'", Engine::LogKind::Error));
    ASSERT_EQ(layout.enemies.size(), 1u);
    EXPECT_EQ(layout.enemies[0]->GetSystem<Voral::Units::UnitSystem>().Units.size(), VesselCrew());
}

// One broken document, a piece of the error it must cause, and a check of the value kept. The
// error is searched for as part of a message, so a row may give only its beginning.
struct BadSandbox {
    const char* json;
    const char* error;
    std::function<bool(const SandboxDef&)> keptSafe;
};

class SandboxData : public testing::TestWithParam<BadSandbox> {};

TEST_P(SandboxData, ABadMemberIsNamedWithItsFileAndASafeValueIsUsed) {
    const BadSandbox& bad = GetParam();
    Engine::LogCapture log;
    Engine::JsonParseResult parsed = Engine::JsonValue::Parse(bad.json);
    // Stops when the text is not JSON at all, since every row is about the contents and not the
    // syntax.
    ASSERT_TRUE(parsed.Ok()) << bad.json;
    SandboxDef def;
    def.Read(parsed.value);
    EXPECT_TRUE(log.Contains(bad.error, Engine::LogKind::Error)) << bad.json;
    EXPECT_TRUE(bad.keptSafe(def)) << bad.json;
}

// Untouched by any read, so rows that expect a default follow the def itself.
const SandboxDef kDefaults;

// Repairs come in two kinds. Some members return to their default, such as areaSize and
// fieldOfView. Others move to the nearest allowed value: a count of -3 becomes 0, a barrel
// minRadius of 1 becomes the clearance of 4, an enemy maxRadius of 500 becomes the areaSize of 30,
// and a maxRadius of 10 under a minRadius of 20 becomes 20.
INSTANTIATE_TEST_SUITE_P(
    Sandbox, SandboxData,
    testing::Values(
        BadSandbox{"[1, 2]", "sandbox.json: expected an object",
                   [](const SandboxDef& d) { return d.LooseRafts.Count == kDefaults.LooseRafts.Count; }},
        BadSandbox{R"({"looseRafts": {"count": "many"}})", "sandbox.json.looseRafts.count",
                   [](const SandboxDef& d) { return d.LooseRafts.Count == kDefaults.LooseRafts.Count; }},
        BadSandbox{R"({"swimmers": 7})", "sandbox.json.swimmers",
                   [](const SandboxDef& d) { return d.Swimmers.Count == kDefaults.Swimmers.Count; }},
        BadSandbox{R"({"chests": {"count": -3}})", "sandbox.json: chests.count is -3, below 0; 0 is used",
                   [](const SandboxDef& d) { return d.Chests.Count == 0; }},
        BadSandbox{R"({"barrels": {"minRadius": 1}})", "sandbox.json: barrels.minRadius is 1, below 4",
                   [](const SandboxDef& d) { return d.Barrels.MinRadius == SandboxDef::kPlayerClearance; }},
        BadSandbox{R"({"areaSize": 30, "enemies": {"maxRadius": 500}})",
                   "sandbox.json: enemies.maxRadius is 500, beyond the play area; 30 is used",
                   [](const SandboxDef& d) { return d.Enemies.MaxRadius == 30.0f; }},
        BadSandbox{R"({"swimmers": {"minRadius": 20, "maxRadius": 10}})",
                   "sandbox.json: swimmers.maxRadius is 10, below minRadius; 20 is used",
                   [](const SandboxDef& d) { return d.Swimmers.MaxRadius == 20.0f; }},
        BadSandbox{R"({"areaSize": -5})", "sandbox.json: areaSize is -5",
                   [](const SandboxDef& d) { return d.AreaSize == kDefaults.AreaSize; }},
        BadSandbox{R"({"restartSeconds": -1})", "sandbox.json: restartSeconds is -1",
                   [](const SandboxDef& d) { return d.RestartSeconds == kDefaults.RestartSeconds; }},
        BadSandbox{R"({"fieldOfView": 0})", "sandbox.json: fieldOfView is 0, outside 1 to 179 degrees",
                   [](const SandboxDef& d) { return d.FieldOfView == kDefaults.FieldOfView; }},
        BadSandbox{R"({"lookOffset": [1, 2]})", "sandbox.json: lookOffset needs three numbers",
                   [](const SandboxDef& d) { return d.LookOffset == kDefaults.LookOffset; }},
        BadSandbox{R"({"playerRails": "reddish"})", "sandbox.json: playerRails 'reddish' is no colour",
                   [](const SandboxDef& d) { return d.PlayerRails == kDefaults.PlayerRails; }},
        BadSandbox{R"({"enemyCrew": -2})", "sandbox.json: enemyCrew is -2",
                   [](const SandboxDef& d) { return d.EnemyCrew == kDefaults.EnemyCrew; }}));

TEST_F(Sandbox, TheAuthoredDataReadsWithoutErrors) {
    Engine::LogCapture log;
    const SandboxDef def = SandboxDef::Authored();
    EXPECT_EQ(log.ErrorCount(), 0);
    // Tied to the authored file: changing its number of enemies means changing this line.
    EXPECT_EQ(def.Enemies.Count, 2);
    EXPECT_GT(def.LooseRafts.Count, 0);
    EXPECT_GT(def.Swimmers.Count, 0);
}

TEST_F(Sandbox, TheSceneByThatNameIsBuiltFromTheData) {
    Engine::Random::InitState(1);
    // The list has one entry, so index 0 below is the sandbox, and its name alone selects what
    // gets built.
    app.Scenes().SetBuildList({"Sandbox"});
    app.Scenes().LoadSceneNow(0);
    Frames(2);

    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Sandbox");
    const SandboxDef def = SandboxDef::Authored();
    int loose = 0;
    // Looks at root objects only. A raft bolted to a ship becomes the ship's child and would not
    // be counted as loose.
    for (GameObject* root : app.Scenes().ActiveScene().RootObjects()) {
        loose += root->Name() == "LooseRaft" ? 1 : 0;
    }
    EXPECT_EQ(loose, def.LooseRafts.Count);
    // The extra one is the player's ship.
    EXPECT_EQ(static_cast<int>(GameObject::FindObjectsOfType<Voral::Core::Ship>().size()),
              1 + def.Enemies.Count);
    EXPECT_NE(Voral::UI::InGameUI::Instance, nullptr);
}

TEST_F(Sandbox, ALostPlayersShipRestartsTheSceneAfterTheDelay) {
    Engine::Random::InitState(1);
    // The sandbox is put second, so a restart that simply loaded the first scene in the list would
    // end in Startup and fail below.
    app.Scenes().SetBuildList({"Startup", "Sandbox"});
    app.Scenes().LoadSceneNow(1);
    auto* first = GameObject::Find("Player");
    ASSERT_NE(first, nullptr);
    // The reference turns false once the object is destroyed, which is how the restart is noticed.
    // The raw pointer may be used only while this still holds.
    Engine::Ref<GameObject> lost(first);
    // Its statistics read as dead until the crew boards on the first frame: that is no loss.
    const float delay = SandboxDef::Authored().RestartSeconds;
    // Half a second longer than the delay, so a countdown wrongly begun at the start would have
    // restarted the scene by now.
    app.RunFrames(static_cast<int>(delay * 60.0f) + 30);
    ASSERT_TRUE(lost) << "restarted without a loss";
    auto* ship = first->GetComponent<Voral::Core::Ship>();
    ASSERT_NE(ship, nullptr);
    auto& stats = ship->GetSystem<Voral::Battle::CountStats>();
    ASSERT_TRUE(stats.IsAlive());

    // No health left means the ship is lost, and the countdown starts from here.
    stats.SetHealty(0.0f);
    // Stops ten frames short of the delay, and the next run ends ten frames past it. A delay of 2
    // seconds would give 110 frames and then 130 in all, either side of 120.
    app.RunFrames(static_cast<int>(delay * 60.0f) - 10);
    EXPECT_TRUE(lost) << "restarted too early";
    app.RunFrames(20);

    EXPECT_FALSE(lost);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Sandbox");
    // Looked up afresh, because the earlier ship and its statistics went away with the old scene.
    auto* again = GameObject::Find("Player");
    ASSERT_NE(again, nullptr);
    auto* newShip = again->GetComponent<Voral::Core::Ship>();
    ASSERT_NE(newShip, nullptr);
    EXPECT_TRUE(newShip->GetSystem<Voral::Battle::CountStats>().IsAlive());
}

}  // namespace
