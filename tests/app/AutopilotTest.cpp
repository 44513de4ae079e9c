/*
 * Lets the autopilot sail a small staged sea and checks what it heads for and what comes of it. A
 * test places ships, rafts, swimmers or chests, runs enough frames for a scan, and reads the
 * pilot's goal and target; longer runs then show whether the ship joined, fought or kept away.
 * Sixty frames make one simulated second. The last part checks the battle forecast alone, without
 * a sea.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/MovementSystem.h"
#include "game/core/Raft.h"
#include "game/world/Deactivator.h"
#include "tests/app/FleetKit.h"

namespace Core = Voral::Core;
using Engine::GameObject;
using Engine::Vector3;
using Goal = Tilefleet::Autopilot::Goal;
using Tilefleet::Autopilot;

namespace {

class AutopilotAtSea : public Tests::Fleet {
protected:
    // The game's own player vessel: three crew on one tile of four places.
    static Core::Ship& PlayerVessel() {
        return *GameObject::Instantiate("Vessels/Player").GetComponent<Core::Ship>();
    }
    static Core::Raft& LooseRaft(Vector3 at) {
        return *GameObject::Instantiate("Rafts/LooseRaft", at).GetComponent<Core::Raft>();
    }
    static Voral::Units::Unit& Swimmer(Vector3 at) {
        return *GameObject::Instantiate("Units/Swimmer", at).GetComponent<Voral::Units::Unit>();
    }
};

TEST_F(AutopilotAtSea, HeadsForTheNearestLooseRaftFirstAndJoinsOneAfterTheOther) {
    Core::Ship& player = PlayerVessel();
    Core::Raft& near = LooseRaft(Vector3(6.0f, 0.0f, 1.0f));
    Core::Raft& far = LooseRaft(Vector3(-9.0f, 0.0f, -4.0f));
    // The pilot looks for targets only every so many frames, so a full interval has to pass before
    // its choice can be read.
    Frames(Autopilot::kFramesBetweenScans);
    EXPECT_EQ(pilot.CurrentGoal(), Goal::Raft);
    EXPECT_EQ(pilot.Target(), &near);

    // The near raft is about 6.1 away and the far one about 9.8. After three seconds the first has
    // joined and the pilot has already turned to the second.
    Frames(3 * 60);
    EXPECT_TRUE(near.IsInit());
    EXPECT_EQ(pilot.Target(), &far);
    Frames(5 * 60);

    // The vessel's own raft comes first, then the others in the order they joined.
    ASSERT_EQ(player.Rafts.size(), 3u);
    EXPECT_EQ(player.Rafts[1].Get(), &near);
    EXPECT_EQ(player.Rafts[2].Get(), &far);
    EXPECT_EQ(pilot.CurrentGoal(), Goal::None);
}

TEST_F(AutopilotAtSea, GoesForASwimmerWhileTheDeckHasRoomAndPassesItByOnceItIsFull) {
    Core::Ship& player = PlayerVessel();
    Voral::Units::Unit& swimmer = Swimmer(Vector3(0.0f, 0.0f, 5.0f));
    Core::Raft& raft = LooseRaft(Vector3(0.0f, 0.0f, -30.0f));
    Frames(Autopilot::kFramesBetweenScans);
    EXPECT_EQ(pilot.CurrentGoal(), Goal::Swimmer);

    Frames(2 * 60);
    ASSERT_TRUE(swimmer.IsInit());
    // The crew of three and the swimmer fill the four places.
    EXPECT_EQ(Crew(player).Units.size(), 4u);
    // The deck's four places are taken now: another swimmer is no use, the raft is.
    Swimmer(player.WorldPosition() + Vector3(3.0f, 0.0f, 0.0f));
    // The new swimmer is just 3 away and the raft more than ten times as far, so the choice cannot
    // come from distance.
    Frames(Autopilot::kFramesBetweenScans);
    EXPECT_EQ(pilot.CurrentGoal(), Goal::Raft);
    EXPECT_EQ(pilot.Target(), &raft);
}

TEST_F(AutopilotAtSea, RamsTheWeakerEnemyAndNeverTouchesTheStrongerOne) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true, 40.0f, 7.0f);
    Core::Ship& weak = Fighter("Weak", Vector3(12.0f, 0.0f, 0.0f), false, 10.0f, 2.0f);
    // Nearer than the weak ship, 7.3 against 12, so going for the nearest enemy would fail here.
    // Health times damage gives 280 for the player, 20 for the weak ship and 10000 for this one.
    Core::Ship& strong = Fighter("Strong", Vector3(-7.0f, 0.0f, 2.0f), false, 200.0f, 50.0f);
    Frames(Autopilot::kFramesBetweenScans);
    EXPECT_EQ(pilot.CurrentGoal(), Goal::Enemy);
    EXPECT_EQ(pilot.Target(), &weak);

    Frames(5 * 60);

    EXPECT_EQ(Side(player).BattleList, Voral::Battle::BattleRefs{&Side(weak)});
    EXPECT_TRUE(Side(strong).BattleList.empty());
}

TEST_F(AutopilotAtSea, KeepsClearOfAStrongerEnemyAndOfTheRaftsBesideIt) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true, 40.0f, 7.0f);
    Core::Ship& strong = Fighter("Strong", Vector3(4.0f, 0.0f, 0.0f), false, 200.0f, 50.0f);
    // Only 3 from the strong ship: fetching it would bring the player within reach, so it does not
    // count as a goal.
    LooseRaft(Vector3(7.0f, 0.0f, 0.0f));
    Frames(Autopilot::kFramesBetweenScans);
    EXPECT_EQ(pilot.CurrentGoal(), Goal::None);

    Frames(2 * 60);

    // They start 4 apart, so the player must have sailed away and not merely stood still.
    EXPECT_GT(Distance(player, strong), 8.0f);
    EXPECT_TRUE(Side(player).BattleList.empty());
    EXPECT_EQ(player.Rafts.size(), 1u);
}

TEST_F(AutopilotAtSea, PicksUpAChestAndSailsRoundABarrelOnTheWay) {
    Core::Ship& player = PlayerVessel();
    // Held by Ref and not by a plain reference, because a chest is destroyed once it is picked up,
    // and a Ref then tests false. The barrel lies on the straight line from the ship to the chest.
    const Engine::Ref<Voral::World::Deactivator> barrel =
        GameObject::Instantiate("World/ExplosiveBarrel", Vector3(5.0f, 0.0f, 0.0f))
            .GetComponent<Voral::World::Deactivator>();
    const Engine::Ref<Voral::World::Deactivator> chest =
        GameObject::Instantiate("World/Chest", Vector3(11.0f, 0.0f, 0.0f))
            .GetComponent<Voral::World::Deactivator>();
    ASSERT_TRUE(barrel && chest);
    Frames(Autopilot::kFramesBetweenScans);
    EXPECT_EQ(pilot.CurrentGoal(), Goal::Chest);

    Frames(8 * 60);

    // A chest picked up goes a moment later; the barrel is still there, untouched.
    EXPECT_FALSE(chest);
    ASSERT_TRUE(barrel);
    EXPECT_FALSE(barrel->IsUsed());
    // Past the barrel at 5, so the ship went round it and did not stop in front.
    EXPECT_GT(player.WorldPosition().x, 7.0f);
}

TEST_F(AutopilotAtSea, WithNothingLeftToGatherItTakesOnTheWeakestEnemyWhateverTheOdds) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true, 40.0f, 7.0f);
    Core::Ship& strong = Fighter("Strong", Vector3(12.0f, 0.0f, 0.0f), false, 200.0f, 50.0f);
    // As far away as the other enemy, so that strength alone decides between them.
    Core::Ship& stronger = Fighter("Stronger", Vector3(-12.0f, 0.0f, 0.0f), false, 300.0f, 50.0f);
    // One second short of the limit: the pilot still refuses a battle it would lose, 280 against
    // 10000. The two seconds that follow carry it over the limit.
    Frames(static_cast<int>((Autopilot::kLastResortSeconds - 1.0) * 60));
    EXPECT_EQ(pilot.CurrentGoal(), Goal::None);

    Frames(2 * 60);
    EXPECT_EQ(pilot.Target(), &strong);
    Frames(5 * 60);

    EXPECT_EQ(Side(player).BattleList, Voral::Battle::BattleRefs{&Side(strong)});
    EXPECT_TRUE(Side(stronger).BattleList.empty());
}

TEST_F(AutopilotAtSea, AShipThatCannotStartBattlesLeavesEvenAWeakEnemyAloneForTheRafts) {
    // The same ship as in the other battles, except that it may not start one. The weak enemy is
    // nearer than the raft, 3 against 8, and would be an easy win.
    Fighter("Player", Vector3(0.0f), false, 40.0f, 7.0f);
    Fighter("Weak", Vector3(3.0f, 0.0f, 0.0f), false, 5.0f, 1.0f);
    Core::Raft& raft = LooseRaft(Vector3(-8.0f, 0.0f, 0.0f));
    Frames(Autopilot::kFramesBetweenScans);

    EXPECT_EQ(pilot.CurrentGoal(), Goal::Raft);
    EXPECT_EQ(pilot.Target(), &raft);
}

TEST_F(AutopilotAtSea, ATargetItMakesNoHeadwayTowardsIsLeftForAnother) {
    Core::Ship& player = PlayerVessel();
    Core::Raft& near = LooseRaft(Vector3(5.0f, 0.0f, 0.0f));
    Core::Raft& far = LooseRaft(Vector3(-9.0f, 0.0f, 0.0f));
    Frames(Autopilot::kFramesBetweenScans);
    // Stopped only after the target is chosen, so that the distance no longer shrinks and the
    // pilot's patience runs out.
    player.GetSystem<Core::MovementSystem>().SetSpeed(0.0f);
    EXPECT_EQ(pilot.Target(), &near);

    Frames(static_cast<int>((Autopilot::kPatienceSeconds + 0.5) * 60));

    EXPECT_EQ(pilot.Target(), &far);
}

TEST_F(AutopilotAtSea, KeepsItsTargetWhenAnotherComesOnlyALittleNearer) {
    Core::Ship& player = PlayerVessel();
    Core::Raft& first = LooseRaft(Vector3(6.0f, 0.0f, 0.0f));
    Core::Raft& second = LooseRaft(Vector3(-6.3f, 0.0f, 0.0f));
    Frames(Autopilot::kFramesBetweenScans);
    // The ship is held still so that the distances change only when the test moves the second
    // raft.
    player.GetSystem<Core::MovementSystem>().SetSpeed(0.0f);
    ASSERT_EQ(pilot.Target(), &first);

    // Now nearer by less than one unit, which is not enough to switch; without such a margin the
    // ship could waver between two targets. At 3, about half the distance, the switch is worth it.
    second.GetTransform().SetPosition(Vector3(-5.2f, 0.0f, 0.0f));
    Frames(Autopilot::kFramesBetweenScans);
    EXPECT_EQ(pilot.Target(), &first);

    second.GetTransform().SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
    Frames(Autopilot::kFramesBetweenScans);
    EXPECT_EQ(pilot.Target(), &second);
}

TEST_F(AutopilotAtSea, TakesTheHelmOfTheNextPlayersShipAsSoonAsItIsThere) {
    Core::Ship& lost = PlayerVessel();
    LooseRaft(Vector3(6.0f, 0.0f, 0.0f));
    Frames(Autopilot::kFramesBetweenScans);

    // As a reloaded scene does: the old ship goes at the end of the frame the new one comes in.
    Engine::Object::Destroy(&lost.GetGameObject());
    Core::Ship& next = PlayerVessel();
    Core::Raft& raft = LooseRaft(Vector3(0.0f, 0.0f, -4.0f));
    // Far fewer than a usual wait for a scan: a new ship is looked after straight away.
    Frames(2);

    EXPECT_EQ(pilot.Target(), &raft);
    EXPECT_NEAR(next.GetSystem<Core::MovementSystem>().Direction().z, -1.0f, 1e-3f);
}

struct FightCase {
    float ownHealty, ownDamage, enemyHealty, enemyDamage;
    bool wins;
};

class AutopilotOdds : public testing::TestWithParam<FightCase> {};

// The enemy sinks first when its health divided by our damage is less than our health divided by
// its damage, which means that its health times damage is less than ours. With 40 and 7 against 30
// and 10, that is 300 against 280, so the battle is lost although we have more health.
TEST_P(AutopilotOdds, ABattleIsWonWhenTheEnemySinksFirst) {
    const FightCase& c = GetParam();
    EXPECT_EQ(Autopilot::Outfights(c.ownHealty, c.ownDamage, c.enemyHealty, c.enemyDamage), c.wins);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutopilotOdds,
                         testing::Values(FightCase{40, 7, 10, 2, true}, FightCase{40, 7, 39, 7, true},
                                         FightCase{40, 7, 40, 7, false},   // a draw is no win
                                         FightCase{40, 10, 30, 5, true},   // less health, less damage
                                         FightCase{40, 7, 30, 10, false},  // its damage drains faster
                                         FightCase{40, 7, 20, 10, true},   // 20 x 10 < 40 x 7
                                         FightCase{40, 0, 1, 0, false},    // no damage sinks nobody
                                         FightCase{0, 7, 10, 2, false}));  // already sunk

}  // namespace
