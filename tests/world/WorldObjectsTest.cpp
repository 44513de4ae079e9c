/*
 * Checks the things that stand in the sea of a stage: nodes that hold one object at a time, chests
 * and barrels that a player's ship uses up by touching them, the pool of explosion effects and the
 * bobbing on the water. Putting an object on a node moves it there and tells its holder which node
 * it stands on; using it up empties the node again. Touches are found by running physics steps,
 * while bobbing and playing effects need frames. Money and recorded haptics are static, so the
 * tests compare with an earlier value or clear the record first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/input/Joystick.h"
#include "engine/math/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "game/balance/Money.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/ui/InGameUI.h"
#include "game/world/Explosive.h"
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
    // The HUD is made along with the fixture because the money buff is set on it; one test changes
    // those fields through `hud`.
    WorldObjects() : hud(GameObject::Create("HUD").AddComponent<Voral::UI::InGameUI>()) {}

    // A chest standing on `node`, at the node's place.
    World::MoneyDebris& Chest(World::Node& node) {
        GameObject& chest = GameObject::Instantiate("World/Chest");
        node.SetObject(&chest);
        return *chest.GetComponent<World::MoneyDebris>();
    }
    // A ship of two rafts whose decks both overlap a pick-up at `target`.
    Voral::Core::Ship& ShipOver(const std::string& name, Vector3 target) {
        // The name decides whose ship it is: the chest tests for "Player" and "Enemy" build the
        // same ship and differ only in this string.
        Voral::Core::Ship& ship = MakeShip({}, target, name);
        MakeRaft("a", Vector3(-0.4f, 0.0f, 0.0f), &ship);
        MakeRaft("b", Vector3(0.4f, 0.0f, 0.0f), &ship);
        return ship;
    }

    // A pick-up made as the stage fills the sea: under the generator's object, where that object
    // stands, and only then put on its node.
    GameObject& MadeUnderTheGenerator(const char* pickUp, World::Node& node) {
        // The parent and the starting place are the generator's, so a pick-up that kept its
        // birthplace as its centre would show up away from its node.
        GameObject& made = GameObject::Instantiate(pickUp, generator.GetTransform().Position(),
                                                   Engine::kIdentityRotation, &generator.GetTransform());
        node.SetObject(&made);
        return made;
    }

    Voral::UI::InGameUI& hud;
    GameObject& generator = GameObject::Create("Generator");
};

// A pick-up's resource name with the haptic pulse expected when the player takes it.
struct PickUpCase {
    const char* pickUp;
    Engine::HapticKind pulse;
};
constexpr PickUpCase kPickUps[] = {{"World/Chest", Engine::HapticKind::LightImpact},
                                   {"World/ExplosiveBarrel", Engine::HapticKind::Failure}};

// The first object is moved to the node and its holder told; a second one is turned away without
// an error.
TEST_F(WorldObjects, ANodeTakesOneObjectAndTellsItsNode) {
    World::Node node(Vector3(3.0f, 0.0f, 4.0f), 1, 2);
    GameObject& first = GameObject::Create("first");
    auto& holder = first.AddComponent<World::NodeableToObject>();
    GameObject& second = GameObject::Create("second");
    // Placed away from the node, so that a wrongly accepted second object would be seen to move.
    second.GetTransform().SetPosition(Vector3(9.0f, 0.0f, 9.0f));

    node.SetObject(&first);
    node.SetObject(&second);

    EXPECT_EQ(node.NodeObject.Get(), &first);
    EXPECT_EQ(holder.MyNode(), &node);
    EXPECT_EQ(first.GetTransform().Position(), Vector3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(second.GetTransform().Position(), Vector3(9.0f, 0.0f, 9.0f));

    // Null is not refused like a second object: it clears a node that is taken.
    node.SetObject(nullptr);
    EXPECT_TRUE(node.IsEmpty());
}

// Walks through the four outcomes of `SetIsland`: null for no raft, an exception for a raft
// without a holder, the raft itself on success, and null when the node is taken.
TEST_F(WorldObjects, AnIslandNeedsAFreeNodeAndANodeHolder) {
    World::Node node(Vector3(5.0f, 0.0f, 0.0f), 0, 0);
    EXPECT_EQ(node.SetIsland(nullptr), nullptr);

    Voral::Core::Raft& bare = MakeRaft("bare", Vector3(0.0f));
    EXPECT_EQ(Tests::ThrownMessage([&] { node.SetIsland(&bare); }),
              "A loose raft placed on a node needs a NodeableToObject");
    // The failed attempt must leave the node free, as the next island is put on the same one.
    EXPECT_TRUE(node.IsEmpty());

    Voral::Core::Raft& island = MakeRaft("island", Vector3(0.0f));
    auto& holder = island.GetGameObject().AddComponent<World::NodeableToObject>();
    EXPECT_EQ(node.SetIsland(&island), &island);
    EXPECT_EQ(holder.MyNode(), &node);
    EXPECT_EQ(island.GetTransform().Position(), node.Position);

    Voral::Core::Raft& late = MakeRaft("late", Vector3(0.0f));
    // This raft does have a holder, so only the taken node can be the reason for the refusal.
    late.GetGameObject().AddComponent<World::NodeableToObject>();
    EXPECT_EQ(node.SetIsland(&late), nullptr);
}

// Both rafts touch the chest in the same step. Paying per contact would give 6 times the chest's
// count under the buff of 3, where 3 times is expected.
TEST_F(WorldObjects, AChestPaysOnceWhenSeveralPlayerRaftsTouchItInOneStep) {
    World::Node node(Vector3(0.0f), 0, 0);
    World::MoneyDebris& chest = Chest(node);
    int raised = 0;
    chest._onDeactivate.Add([&] { ++raised; });
    hud.isMoneyBuff = true;
    hud.isMoneyBuffCount = 3;
    // The balance is static and may hold money from elsewhere, so only the difference is checked.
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
    // One long frame covers the whole delay before destruction; the frame after it lets the object
    // disappear before it is looked up by name.
    app.RunFrames(1, World::Deactivator::kDestroyDelay);
    Frames(1);
    EXPECT_EQ(GameObject::Find("Chest"), nullptr);
}

// The counterpart of the test above: the same two rafts in the same place, under an enemy's name,
// leave money, chest and node as they were.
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
    // Clears pulses recorded earlier, so that exactly one is left to be found although two rafts
    // touch the barrel.
    Engine::Haptics::ClearRecorded();

    ShipOver("Player", Vector3(0.0f));
    Steps(3);

    EXPECT_TRUE(node.IsEmpty());
    ASSERT_EQ(Engine::Haptics::Recorded().size(), 1u);
    EXPECT_EQ(Engine::Haptics::Recorded()[0].name, Engine::Haptics::Name(Engine::HapticKind::Failure));
}

// The centre of the bobbing must be the node, even if the pick-up has already spent frames at the
// origin. A centre kept from there would show as a sideways error of 8 units.
TEST_F(WorldObjects, APickUpBobsAroundTheNodeItIsPutOnWhetherOrNotItHasHadAFrameElsewhere) {
    Engine::Random::InitState(5);
    for (const PickUpCase& c : kPickUps) {
        for (const int framesAtBirth : {0, 3}) {
            SCOPED_TRACE(std::string(c.pickUp) + " after " + std::to_string(framesAtBirth) + " frames");
            World::Node node(Vector3(8.0f, 0.0f, -6.0f), 9, 2);
            GameObject& made = GameObject::Instantiate(c.pickUp, Vector3(0.0f), Engine::kIdentityRotation,
                                                       &generator.GetTransform());
            Frames(framesAtBirth);
            node.SetObject(&made);

            // Both start outside the expected range of 0.1 around the node's height, so the first
            // reading replaces them.
            float lowest = 1.0f;
            float highest = -1.0f;
            float sideways = 0.0f;
            // 100 frames of 0.05 seconds make 5 seconds of bobbing.
            for (int i = 0; i < 100; ++i) {
                app.RunFrames(1, 0.05f);
                const Vector3 at = made.GetTransform().Position();
                sideways =
                    std::max({sideways, std::abs(at.x - node.Position.x), std::abs(at.z - node.Position.z)});
                lowest = std::min(lowest, at.y);
                highest = std::max(highest, at.y);
            }
            EXPECT_LT(sideways, 1e-5f);
            EXPECT_GE(lowest, node.Position.y - 0.1f - 1e-4f);
            EXPECT_LE(highest, node.Position.y + 0.1f + 1e-4f);
            Engine::Object::Destroy(&made);
        }
    }
}

TEST_F(WorldObjects, ThePlayersShipSailingOntoTheNodeOfAPickUpFromTheGeneratorTakesIt) {
    // The tests that instantiate the player's vessel create a joystick first; keep that order.
    GameObject::Create("Joystick").AddComponent<Engine::Joystick>();
    for (const PickUpCase& c : kPickUps) {
        SCOPED_TRACE(c.pickUp);
        World::Node node(Vector3(8.0f, 0.0f, -6.0f), 9, 2);
        auto& pickUp = *MadeUnderTheGenerator(c.pickUp, node).GetComponent<World::Deactivator>();
        // Null for the barrel, which pays nothing, so the expected balance below stays at `before`
        // in that round.
        const auto* chest = dynamic_cast<World::MoneyDebris*>(&pickUp);
        const int before = Money::SoftCurrency();
        // The stage runs on before the ship gets there.
        Frames(2);
        // Cleared after the waiting frames, so the record starts with the ship's arrival.
        Engine::Haptics::ClearRecorded();

        GameObject& player = GameObject::Instantiate("Vessels/Player", node.Position);
        Steps(3);

        EXPECT_TRUE(pickUp.IsUsed());
        EXPECT_TRUE(node.IsEmpty());
        EXPECT_EQ(Money::SoftCurrency(), before + (chest != nullptr ? chest->count : 0));
        std::vector<std::string> pulses;
        for (const auto& pulse : Engine::Haptics::Recorded()) {
            // The crew boarding the new ship knocks too.
            if (pulse.name != Engine::Haptics::Name(Engine::HapticKind::RigidImpact)) {
                pulses.push_back(pulse.name);
            }
        }
        // Exactly one pulse of the expected kind must remain once the boarding knocks are left
        // out.
        EXPECT_THAT(pulses, testing::ElementsAre(Engine::Haptics::Name(c.pulse)));
        // Both rounds use the same node position, so a ship left here would take the next pick-up
        // before that round has cleared its record.
        Engine::Object::Destroy(&player);
        Frames(1);
    }
}

TEST_F(WorldObjects, PickUpsAndIslandsOutlivingTheirStagesNodeTableNoLongerKnowANode) {
    GameObject::Create("Joystick").AddComponent<Engine::Joystick>();
    // Held by pointer, so that growing the vector does not move the nodes their holders refer to,
    // and clearing it ends the nodes while the pick-ups live on.
    std::vector<std::unique_ptr<World::Node>> nodes;
    nodes.push_back(std::make_unique<World::Node>(Vector3(8.0f, 0.0f, -6.0f), 9, 2));
    nodes.push_back(std::make_unique<World::Node>(Vector3(-8.0f, 0.0f, 6.0f), 1, 8));
    auto& chest = *MadeUnderTheGenerator("World/Chest", *nodes[0]).GetComponent<World::MoneyDebris>();
    Voral::Core::Raft& island = MakeRaft("island", Vector3(0.0f, 0.0f, 20.0f));
    auto& holder = island.GetGameObject().AddComponent<World::NodeableToObject>();
    ASSERT_EQ(nodes[1]->SetIsland(&island), &island);
    ASSERT_EQ(chest.MyNode(), nodes[0].get());
    ASSERT_EQ(holder.MyNode(), nodes[1].get());

    // The next stage lays a fresh table; what is still afloat from the last one stands on none.
    nodes.clear();
    // The new node lies where the first one did, yet the old chest must not be taken to stand on
    // it.
    nodes.push_back(std::make_unique<World::Node>(Vector3(8.0f, 0.0f, -6.0f), 9, 2));
    EXPECT_EQ(chest.MyNode(), nullptr);
    EXPECT_EQ(holder.MyNode(), nullptr);

    const int before = Money::SoftCurrency();
    GameObject::Instantiate("Vessels/Player", chest.GetTransform().Position());
    Steps(3);
    EXPECT_TRUE(chest.IsUsed());
    // A chest without a node can still be taken and pays its plain count, as no buff is set here.
    EXPECT_EQ(Money::SoftCurrency(), before + chest.count);
    EXPECT_TRUE(nodes[0]->IsEmpty());
}

class ExplosionPool : public Tests::ShipWorld {
protected:
    World::ExplosivePool& Pool(int count) {
        auto& pool = GameObject::Create("Pool").AddComponent<World::ExplosivePool>();
        // The count is set between adding the component and its first frame, so that the pool is
        // filled with this number of effects.
        pool._explosiveCount = count;
        Frames(1);
        return pool;
    }
};

// The first effect handed out is child 1, not child 0, and `LastCall` names the child just used.
// Reaching child 3 takes a pool of at least four effects.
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

// No frame runs between the calls, so both effects are still playing at the third request, which
// has to throw rather than cut one short.
TEST_F(ExplosionPool, AnEffectStillPlayingIsNotHandedOutAgain) {
    World::ExplosivePool& pool = Pool(2);
    pool.GetLocalExplosive();
    pool.GetLocalExplosive();
    EXPECT_EQ(Tests::ThrownMessage([&] { pool.GetLocalExplosive(); }), "Out of Explosive");
}

TEST_F(ExplosionPool, AnEffectThatHasPlayedReturnsToThePool) {
    World::ExplosivePool& pool = Pool(1);
    Engine::GameObject& effect = pool.GetLocalExplosive().GetGameObject();
    // Gives the effect up to 100 * 0.1 = 10 seconds to finish; if it is still active then, the
    // check after the loop fails.
    for (int i = 0; i < 100 && effect.ActiveSelf(); ++i) {
        app.RunFrames(1, 0.1f);
    }
    EXPECT_FALSE(effect.ActiveSelf());
    // With a single slot, the next request can only succeed by handing out the same object again.
    EXPECT_EQ(&pool.GetLocalExplosive().GetGameObject(), &effect);
}

// Adds nothing to its base; it names the suite.
class WaterBob : public Tests::ShipWorld {};

// The component is added once before the buoy is moved and once after. Both orders must bob around
// the final place, so the centre has to be taken at the first frame and not when the component is
// added.
TEST_F(WaterBob, ABobbingObjectStaysWithinItsHeightAroundWhereItStoodAtItsFirstFrameAndNeverDrifts) {
    Engine::Random::InitState(11);
    for (const bool movedAfterCreation : {false, true}) {
        SCOPED_TRACE(movedAfterCreation ? "moved after creation" : "placed before creation");
        GameObject& buoy = GameObject::Create("buoy");
        if (movedAfterCreation) {
            buoy.AddComponent<World::WaterBob>();
        }
        buoy.GetTransform().SetPosition(Vector3(2.0f, 0.5f, -3.0f));
        if (!movedAfterCreation) {
            buoy.AddComponent<World::WaterBob>();
        }
        float lowest = 1.0f;
        float highest = 0.0f;
        float sideways = 0.0f;
        // 200 frames of 0.05 seconds give 10 seconds, time enough for a slow drift to add up.
        for (int i = 0; i < 200; ++i) {
            app.RunFrames(1, 0.05f);
            const Vector3 at = buoy.GetTransform().Position();
            sideways = std::max({sideways, std::abs(at.x - 2.0f), std::abs(at.z + 3.0f)});
            lowest = std::min(lowest, at.y);
            highest = std::max(highest, at.y);
        }
        // Exact on purpose: bobbing may change the height alone, so x and z must keep their very
        // values.
        EXPECT_EQ(sideways, 0.0f);
        EXPECT_GE(lowest, 0.4f - 1e-4f);
        EXPECT_LE(highest, 0.6f + 1e-4f);
        // The full swing from 0.4 to 0.6 is 0.2. Asking for more than 0.15 makes a buoy that
        // hardly moves fail, which the two bounds above would let pass.
        EXPECT_GT(highest - lowest, 0.15f);
        Engine::Object::Destroy(&buoy);
    }
}

}  // namespace
