#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "game/balance/Money.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/ui/InGameUI.h"
#include "game/world/ExplosivePool.h"
#include "game/world/MoneyDebris.h"
#include "game/world/Node.h"
#include "game/world/NodeableToObject.h"
#include "game/world/WaterBob.h"
#include "tests/core/ShipKit.h"

namespace World = Voral::World;
using Engine::GameObject;
using Engine::Vector3;
using Voral::Currency::Money;

namespace {

class WorldObjects : public Tests::ShipWorld {
protected:
    WorldObjects() : hud(GameObject::Create("HUD").AddComponent<Voral::UI::InGameUI>()) {}

    // A chest standing on `node`, at the node's place.
    World::MoneyDebris& Chest(World::Node& node) {
        GameObject& chest = GameObject::Instantiate("World/Chest");
        node.SetObject(&chest);
        return *chest.GetComponent<World::MoneyDebris>();
    }
    // A ship of two rafts whose decks both overlap a pick-up at `target`.
    Voral::Core::Ship& ShipOver(const std::string& name, Vector3 target) {
        Voral::Core::Ship& ship = MakeShip({}, target, name);
        MakeRaft("a", Vector3(-0.4f, 0.0f, 0.0f), &ship);
        MakeRaft("b", Vector3(0.4f, 0.0f, 0.0f), &ship);
        return ship;
    }

    Voral::UI::InGameUI& hud;
};

TEST_F(WorldObjects, ANodeTakesOneObjectAndTellsItsNode) {
    World::Node node(Vector3(3.0f, 0.0f, 4.0f), 1, 2);
    GameObject& first = GameObject::Create("first");
    auto& holder = first.AddComponent<World::NodeableToObject>();
    GameObject& second = GameObject::Create("second");
    second.GetTransform().SetPosition(Vector3(9.0f, 0.0f, 9.0f));

    node.SetObject(&first);
    node.SetObject(&second);

    EXPECT_EQ(node.NodeObject.Get(), &first);
    EXPECT_EQ(holder.MyNode(), &node);
    EXPECT_EQ(first.GetTransform().Position(), Vector3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(second.GetTransform().Position(), Vector3(9.0f, 0.0f, 9.0f));

    node.SetObject(nullptr);
    EXPECT_TRUE(node.IsEmpty());
}

TEST_F(WorldObjects, AnIslandNeedsAFreeNodeAndANodeHolder) {
    World::Node node(Vector3(5.0f, 0.0f, 0.0f), 0, 0);
    EXPECT_EQ(node.SetIsland(nullptr), nullptr);

    Voral::Core::Raft& bare = MakeRaft("bare", Vector3(0.0f));
    EXPECT_EQ(Tests::ThrownMessage([&] { node.SetIsland(&bare); }),
              "A loose raft placed on a node needs a NodeableToObject");
    EXPECT_TRUE(node.IsEmpty());

    Voral::Core::Raft& island = MakeRaft("island", Vector3(0.0f));
    auto& holder = island.GetGameObject().AddComponent<World::NodeableToObject>();
    EXPECT_EQ(node.SetIsland(&island), &island);
    EXPECT_EQ(holder.MyNode(), &node);
    EXPECT_EQ(island.GetTransform().Position(), node.Position);

    Voral::Core::Raft& late = MakeRaft("late", Vector3(0.0f));
    late.GetGameObject().AddComponent<World::NodeableToObject>();
    EXPECT_EQ(node.SetIsland(&late), nullptr);
}

TEST_F(WorldObjects, AChestPaysOnceWhenSeveralPlayerRaftsTouchItInOneStep) {
    World::Node node(Vector3(0.0f), 0, 0);
    World::MoneyDebris& chest = Chest(node);
    int raised = 0;
    chest._onDeactivate.Add([&] { ++raised; });
    hud.isMoneyBuff = true;
    hud.isMoneyBuffCount = 3;
    const int before = Money::SoftCurrency();

    ShipOver("Player", Vector3(0.0f));
    Steps(3);

    EXPECT_EQ(Money::SoftCurrency(), before + 3 * chest.count);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(chest.IsUsed());
    EXPECT_TRUE(node.IsEmpty());
    EXPECT_TRUE(Orix::TumoSDKManager::isNoTouch);
    EXPECT_FALSE(Orix::TumoSDKManager::isFightPanelCanShow);

    Frames(1);
    app.RunFrames(1, World::Deactivator::kDestroyDelay);
    Frames(1);
    EXPECT_EQ(GameObject::Find("Chest"), nullptr);
}

TEST_F(WorldObjects, AnEnemyRaftLeavesTheChestInPlace) {
    World::Node node(Vector3(0.0f), 0, 0);
    World::MoneyDebris& chest = Chest(node);
    const int before = Money::SoftCurrency();

    ShipOver("Enemy", Vector3(0.0f));
    Steps(3);

    EXPECT_EQ(Money::SoftCurrency(), before);
    EXPECT_FALSE(chest.IsUsed());
    EXPECT_FALSE(node.IsEmpty());
}

TEST_F(WorldObjects, ABarrelGoesOffWithAFailurePulse) {
    World::Node node(Vector3(0.0f), 0, 0);
    node.SetObject(&GameObject::Instantiate("World/ExplosiveBarrel"));
    Engine::Haptics::ClearRecorded();

    ShipOver("Player", Vector3(0.0f));
    Steps(3);

    EXPECT_TRUE(node.IsEmpty());
    ASSERT_EQ(Engine::Haptics::Recorded().size(), 1u);
    EXPECT_EQ(Engine::Haptics::Recorded()[0].name, Engine::Haptics::Name(Engine::HapticKind::Failure));
}

class ExplosionPool : public Tests::ShipWorld {
protected:
    World::ExplosivePool& Pool(int count) {
        auto& pool = GameObject::Create("Pool").AddComponent<World::ExplosivePool>();
        pool._explosiveCount = count;
        Frames(1);
        return pool;
    }
};

TEST_F(ExplosionPool, ExplosionsInARowTakeSlotsOneTwoThree) {
    World::ExplosivePool& pool = Pool(World::ExplosivePool::kDefaultCount);
    ASSERT_EQ(World::ExplosivePool::Instance(), &pool);
    for (int slot = 1; slot <= 3; ++slot) {
        Engine::Transform& effect = World::ExplosivePool::GetExplosive();
        EXPECT_EQ(&effect, &pool.GetTransform().GetChild(slot));
        EXPECT_TRUE(effect.GetGameObject().ActiveSelf());
        EXPECT_EQ(pool.LastCall(), slot);
    }
}

TEST_F(ExplosionPool, AnEffectStillPlayingIsNotHandedOutAgain) {
    World::ExplosivePool& pool = Pool(2);
    pool.GetLocalExplosive();
    pool.GetLocalExplosive();
    EXPECT_EQ(Tests::ThrownMessage([&] { pool.GetLocalExplosive(); }), "Out of Explosive");
}

TEST_F(ExplosionPool, AnEffectThatHasPlayedReturnsToThePool) {
    World::ExplosivePool& pool = Pool(1);
    Engine::GameObject& effect = pool.GetLocalExplosive().GetGameObject();
    for (int i = 0; i < 100 && effect.ActiveSelf(); ++i) {
        app.RunFrames(1, 0.1f);
    }
    EXPECT_FALSE(effect.ActiveSelf());
    EXPECT_EQ(&pool.GetLocalExplosive().GetGameObject(), &effect);
}

class WaterBob : public Tests::ShipWorld {};

TEST_F(WaterBob, ABobbingObjectStaysWithinItsHeightAndNeverDrifts) {
    Engine::Random::InitState(11);
    GameObject& buoy = GameObject::Create("buoy");
    buoy.GetTransform().SetPosition(Vector3(2.0f, 0.5f, -3.0f));
    buoy.AddComponent<World::WaterBob>();
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        app.RunFrames(1, 0.05f);
        const Vector3 at = buoy.GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, 2.0f);
        EXPECT_FLOAT_EQ(at.z, -3.0f);
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
    }
    EXPECT_GE(lowest, 0.4f - 1e-4f);
    EXPECT_LE(highest, 0.6f + 1e-4f);
    EXPECT_GT(highest - lowest, 0.15f);
}

}  // namespace
