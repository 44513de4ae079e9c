/*
 * Puts the stage generator into cramped or crowded seas and checks where things end up. The tests
 * fill in a StageSetting, build the world from it with Sea(), then call StartStage(0, 0) and read
 * back nodes, rafts and ships. Two of them go on to assemble a ship or a boss among rafts already
 * afloat. Those two compare parents and positions, because a tile taken from the wrong owner shows
 * up there.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "game/balance/BossGenerator.h"
#include "game/balance/EnemyGenerator.h"
#include "game/balance/Generator.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "tests/balance/StageKit.h"

using Engine::GameObject;
using Engine::Vector3;
using Voral::Balance::StageSetting;

namespace {

class StageGeneratorFaults : public Tests::StageWorld {
protected:
    Voral::Balance::Generator& Gen() { return *sea.generator; }
};

TEST_F(StageGeneratorFaults, ASmallSeaAllOnScreenStillGetsItsEnemyAtTheNodeFarthestFromTheCentre) {
    CameraOverSea();
    StageSetting stage = Stage(3);
    stage.EnemesCount = 1;
    stage.EnemySize = 2;
    Sea(stage);
    Gen().StartStage(0, 0);
    auto* module = Gen().GetGameObject().GetComponent<Voral::Balance::EnemyGenerator>();
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(module->Enemes().size(), 1u);
    // Seen from straight above the origin, the nodes of the grid's outer rows (x or z at -3) lie
    // farthest from the screen's centre; eleven draws from the seven free nodes find one of them.
    const Vector3 at = module->Enemes()[0]->GetTransform().Position();
    // With nodes at -3, -1 and 1 on both axes, an outer node lies at least sqrt(9 + 1) = 3.16 from
    // the centre and an inner one sqrt(1 + 1) = 1.41, so 3.1 separates the two groups.
    EXPECT_GE(glm::length(Engine::Vector2(at.x, at.z)), 3.1f);
}

TEST_F(StageGeneratorFaults, AShipAssembledAmongLooseRaftsAndThePlayersShipGrowsOnlyOnItsOwnRafts) {
    Sea(Stage(10));
    Gen().StartStage(0, 0);
    std::vector<Voral::Core::Raft*> loose;
    // Fifteen loose rafts close three sides of a square around the origin, with two stacked at
    // each corner where z is 4. The side at z = -4 is left for the player's ship, so growth in any
    // direction soon meets foreign tiles.
    for (const float offset : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
        loose.push_back(&MakeRaft("Loose", {offset, 0.0f, 4.0f}));
        loose.push_back(&MakeRaft("Loose", {4.0f, 0.0f, offset}));
        loose.push_back(&MakeRaft("Loose", {-4.0f, 0.0f, offset}));
    }
    auto& player =
        *GameObject::Instantiate("Vessels/Player", {0.0f, 0.0f, -4.0f}).GetComponent<Voral::Core::Ship>();
    const std::size_t playerRafts = player.Rafts.size();
    const Voral::World::Node node({0.0f, 0.0f, 0.0f}, 0, 0);

    Voral::Core::Ship& enemy = Gen().CreateShip(40, "Enemy0", node, "Vessels/Enemy");

    EXPECT_GT(enemy.Rafts.size(), 3u) << "the ship grew";
    for (const auto& raft : enemy.Rafts) {
        ASSERT_TRUE(raft);
        EXPECT_EQ(raft->GetGameObject().Parent(), &enemy.GetGameObject()) << "every tile is the ship's own";
    }
    for (Voral::Core::Raft* raft : loose) {
        EXPECT_EQ(raft->GetGameObject().Parent(), nullptr);
        EXPECT_EQ(raft->GetTransform().Position().y, 0.0f);
    }
    EXPECT_EQ(player.Rafts.size(), playerRafts);
    // The ship's own list and the object tree are checked separately, since a tile could be
    // parented to the player without being entered in Rafts.
    EXPECT_EQ(player.GetGameObject().GetComponentsInChildren<Voral::Core::Raft>().size(), playerRafts)
        << "nothing was bolted beside the player's rafts";
    EXPECT_EQ(enemy.GetTransform().Position(), Vector3(0.0f)) << "raised to the sea";
}

// The setting asks for 2 * 3 debris rafts, 4 drowners, 2 chests and the 2 gem chests, 14 places on
// a grid of 3 * 3 = 9 nodes. Running out must be logged as an error, not thrown.
TEST_F(StageGeneratorFaults, MoreContentThanNodesFillsTheGridAndStops) {
    Engine::LogCapture log;
    StageSetting stage = Stage(3);
    stage.DebrisCount = 3;
    stage.DrowersCount = 4;
    stage.Chests = 2;
    stage.EnemesCount = 1;
    Sea(stage);
    ASSERT_NO_THROW(Gen().StartStage(0, 0));
    EXPECT_EQ(Gen().NonEmptyNodes.size(), 9u);
    EXPECT_TRUE(Gen().EmptyNodes.empty());
    EXPECT_TRUE(log.Contains("no empty node left", Engine::LogKind::Error));
}

TEST_F(StageGeneratorFaults, AHandMadeBossMovesOnlyLooseThingsAsideAndLeavesShipsWhole) {
    EnsureBossTemplates();
    Sea(Stage(30));
    Gen().StartStage(0, 0);
    const Vector3 drop(2.0f, 0.0f, 0.0f);
    Voral::Core::Ship& ship =
        Gen().CreateShip(8, "Enemy0", Voral::World::Node({6.0f, 0.0f, 0.0f}, 0, 0), "Vessels/Enemy");
    // Tile positions are copied before the boss arrives, as the rafts themselves would only show
    // where they are afterwards.
    std::vector<Vector3> tiles;
    for (const auto& raft : ship.Rafts) {
        tiles.push_back(raft->WorldPosition());
    }
    Voral::Core::Raft& loose = MakeRaft("Loose", {2.0f, 0.0f, -2.0f});

    sea.bossGenerator->CreateUniqueBoss("Bosses/StandIn", drop, 30.0f, &Gen().GetTransform());

    ASSERT_EQ(ship.Rafts.size(), tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(ship.Rafts[i]->WorldPosition(), tiles[i]) << "tile " << i;
        EXPECT_EQ(ship.Rafts[i]->GetGameObject().Parent(), &ship.GetGameObject());
    }
    const Vector3 moved = loose.GetTransform().Position();
    // The raft starts 2 units from the drop point along z. It must end exactly one boss radius
    // away on the same line and the same side, hence the unchanged x and the negative z.
    EXPECT_NEAR(glm::distance(moved, drop), kBossRadius, 1e-3f);
    EXPECT_NEAR(moved.x, drop.x, 1e-3f) << "straight away from the boss";
    EXPECT_LT(moved.z, 0.0f);
}

}  // namespace
