/*
 * Checks how a battle between ships starts, runs and ends, and what it does to their steering. The
 * fixture resets the shared lock and registry and builds ships whose commander is a probe that
 * logs its calls. A test runs a frame, starts a fight by a simulated touch, by contact or by
 * coming inside a radius, and then kills, disables, destroys or moves a ship. The outcome is read
 * from the battle lists of both sides, the probe's log, the captured "End battle" lines, the
 * global lock and each ship's own steering switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/BattleMoveLock.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/LockableBattleSystem.h"
#include "game/battle/RealtimeBattleSystem.h"
#include "game/core/ConnectSystem.h"
#include "game/core/IBattleStats.h"
#include "game/core/ICommander.h"
#include "game/core/MovementSystem.h"
#include "game/units/UnitSystem.h"
#include "tests/battle/BattleKit.h"
#include "tests/core/ShipKit.h"

namespace Battle = Voral::Battle;
namespace Core = Voral::Core;
using Engine::Vector3;
using Tests::Saved;

namespace {

// Records the commander's calls with the length of the battle list and the time.
class CommanderProbe : public Core::AbstractShipSystem, public Core::ICommander {
public:
    // The list length goes into the label, so "Operate0" marks a call made with no opponent left.
    // The tests of a battle's end look for it as the last call.
    void Operate(Battle::BattleSystem& /*self*/, Core::ICommander::BattleList& list) override {
        calls.push_back("Operate" + std::to_string(list.size()));
        operatedAt.push_back(Engine::Time::Elapsed());
    }
    void PreOperate(Battle::BattleSystem& /*self*/, Core::ICommander::BattleList& list) override {
        calls.push_back("PreOperate" + std::to_string(list.size()));
    }
    std::vector<std::string> calls;
    std::vector<double> operatedAt;
};

const Core::ShipSystemRegistry::Registration<CommanderProbe> commander("Tests.Battle.CommanderProbe",
                                                                       "Tests.Battle");

class BattleSystem : public Tests::ShipWorld {
protected:
    // These are static members and outlive a single test; without the reset, a lock or registry
    // left by one test would carry over into the next.
    BattleSystem() {
        Core::MovementSystem::GlobalLock = false;
        Core::MovementSystem::AreaSize = 100.0f;
        Battle::BattleSystem::ShipsBattleSystem.clear();
    }

    // A fighting ship of one raft; the player's one also carries the aggressor logic.
    Core::Ship& Fighter(const std::string& name, Vector3 position, bool aggressor) {
        Core::Ship& ship =
            MakeShip(Tests::FighterSystems({Saved<Core::MovementSystem>(), Saved<Voral::Units::UnitSystem>(),
                                            Saved<Tests::AliveStats>(), Saved<CommanderProbe>()},
                                           aggressor),
                     position, name);
        MakeRaft(name + "Raft", Vector3(0.0f), &ship);
        return ship;
    }
    static Battle::BattleSystem& Side(Core::Ship& ship) { return ship.GetSystem<Battle::BattleSystem>(); }
    static CommanderProbe& Orders(Core::Ship& ship) { return ship.GetSystem<CommanderProbe>(); }
    static Core::Raft& RaftOf(Core::Ship& ship) { return *ship.Rafts.front(); }
    static bool Steers(Core::Ship& ship) { return ship.GetSystem<Core::MovementSystem>().Enable(); }
    // The player's raft touches `enemy`'s.
    static void Touch(Core::Ship& player, Core::Ship& enemy) {
        // Calls the aggressor logic directly, so no physics contact is needed. `player` must have
        // been built with `aggressor` true, since an enemy carries no LockableBattleSystem.
        player.GetSystem<Battle::LockableBattleSystem>().ConnectRaftAction(RaftOf(player), RaftOf(enemy));
    }
    // Flips the flag and nothing else. The tests follow it with steps or with Disable(), which is
    // what brings the battle to its end.
    static void Kill(Core::Ship& ship) { ship.GetSystem<Tests::AliveStats>().alive = false; }

    struct TwoFronts {
        Core::Ship& player;
        Core::Ship& first;
        Core::Ship& second;
    };
    // The player touching two enemies, one on each side.
    TwoFronts FightingTwo() {
        // A braced list is evaluated left to right, so the player is built first and the enemies
        // follow in a fixed order.
        TwoFronts ships{Fighter("Player", Vector3(0.0f), true),
                        Fighter("First", Vector3(1.0f, 0.0f, 0.0f), false),
                        Fighter("Second", Vector3(-1.0f, 0.0f, 0.0f), false)};
        Frames(1);
        Touch(ships.player, ships.first);
        Touch(ships.player, ships.second);
        return ships;
    }
};

TEST_F(BattleSystem, ATouchStartsOneMirroredBattleAndSpringsTheShipsApart) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true);
    Core::Ship& enemy = Fighter("Enemy", Vector3(1.0f, 0.0f, 0.0f), false);
    Frames(1);

    Touch(player, enemy);
    // The second touch must add nothing: each list still holds one opponent and each commander has
    // been called once.
    Touch(player, enemy);

    EXPECT_EQ(Side(player).BattleList, Battle::BattleRefs{&Side(enemy)});
    EXPECT_EQ(Side(enemy).BattleList, Battle::BattleRefs{&Side(player)});
    EXPECT_EQ(Orders(player).calls, std::vector<std::string>{"PreOperate1"});
    EXPECT_EQ(Orders(enemy).calls, std::vector<std::string>{"PreOperate1"});
    EXPECT_FALSE(Steers(player));
    EXPECT_FALSE(Steers(enemy));  // switched off by the touch itself
    EXPECT_TRUE(Core::MovementSystem::GlobalLock);
    const Vector3 playerVelocity = player.GetComponent<Engine::Rigidbody>()->Velocity();
    const Vector3 enemyVelocity = enemy.GetComponent<Engine::Rigidbody>()->Velocity();
    // The enemy stands at x = 1, so the player is thrown towards negative x and the enemy towards
    // positive x, each at speed 3.
    EXPECT_NEAR(playerVelocity.x, -3.0f, 1e-4f);
    EXPECT_NEAR(enemyVelocity.x, 3.0f, 1e-4f);
}

TEST_F(BattleSystem, TwoShipsWhoseRaftsTouchStartOneBattle) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true);
    Core::Ship& enemy = Fighter("Enemy", Vector3(0.0f, 0.0f, 2.1f), false);
    // Touch() is not called here: the battle has to come out of the running frames and physics
    // steps, with the rafts set 2.1 apart along z.
    Frames(10);
    Steps(3);

    EXPECT_EQ(Side(player).BattleList, Battle::BattleRefs{&Side(enemy)});
    EXPECT_EQ(Side(enemy).BattleList, Battle::BattleRefs{&Side(player)});
    EXPECT_TRUE(Core::MovementSystem::GlobalLock);
}

TEST_F(BattleSystem, TheCommanderFightsOnlyAfterTheFirstSecondsOfABattle) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true);
    Core::Ship& enemy = Fighter("Enemy", Vector3(1.0f, 0.0f, 0.0f), false);
    Frames(1);
    const double start = Engine::Time::Elapsed();

    Touch(player, enemy);
    // Brackets the delay from both sides: after 1.2 s there is no order yet, and after 0.2 s more,
    // 1.4 s in all, there is exactly one. The casts cut down to whole steps, so neither span runs
    // longer than stated.
    Steps(static_cast<int>(1.2f / Engine::Time::FixedDeltaTime()));
    EXPECT_TRUE(Orders(player).operatedAt.empty());
    Steps(static_cast<int>(0.2f / Engine::Time::FixedDeltaTime()));

    ASSERT_EQ(Orders(player).operatedAt.size(), 1u);
    EXPECT_NEAR(Orders(player).operatedAt[0] - start, Battle::BattleSystem::c_timeToMove, 0.03);
    EXPECT_EQ(Orders(enemy).operatedAt.size(), 1u);
}

TEST_F(BattleSystem, OwnRaftsLooseRaftsAndLockedShipsStartNothing) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true);
    Core::Ship& boss = Fighter("Boss", Vector3(1.0f, 0.0f, 0.0f), false);
    Core::Raft& loose = MakeRaft("loose", Vector3(-1.0f, 0.0f, 0.0f));
    Frames(1);
    // Switching off the battle system is what makes the boss count as locked; its raft and its
    // other systems stay as they were.
    Side(boss).SetEnable(false);
    auto& aggressor = player.GetSystem<Battle::LockableBattleSystem>();

    aggressor.ConnectRaftAction(RaftOf(player), RaftOf(player));
    aggressor.ConnectRaftAction(RaftOf(player), loose);
    Touch(player, boss);

    EXPECT_TRUE(Side(player).BattleList.empty());
    EXPECT_TRUE(Side(boss).BattleList.empty());
    EXPECT_TRUE(Steers(player));
}

TEST_F(BattleSystem, SteeringStaysLockedUntilTheLastOfTwoBattlesEnds) {
    // The struct holds references, so the bound names are the ships themselves and not copies.
    auto [player, first, second] = FightingTwo();
    // Opened after the touches, so that the counts below cover what happens from here on.
    Engine::LogCapture cap;

    Kill(first);
    Steps(2);
    EXPECT_EQ(cap.Count("End battle"), 2);  // both sides of the one battle
    EXPECT_EQ(Side(player).BattleList, Battle::BattleRefs{&Side(second)});
    EXPECT_TRUE(Side(first).BattleList.empty());
    EXPECT_TRUE(Core::MovementSystem::GlobalLock);
    // The first battle's end must not release the steering while the player's list still holds the
    // second enemy.
    EXPECT_FALSE(Steers(player));

    Kill(second);
    Steps(2);
    EXPECT_TRUE(Side(player).BattleList.empty());
    EXPECT_FALSE(Core::MovementSystem::GlobalLock);
    EXPECT_TRUE(Steers(player));
    // The last order carries an empty list, which is how the commander learns that no opponent
    // remains.
    EXPECT_EQ(Orders(player).calls.back(), "Operate0");
}

TEST_F(BattleSystem, ThePlayersDeathEndsEveryBattleOnBothSides) {
    auto [player, first, second] = FightingTwo();
    Engine::LogCapture cap;

    Kill(player);
    // No steps follow: disabling a dead ship has to end its battles within the call itself. The
    // count of two stands for two battles, one line for each.
    player.Disable();

    EXPECT_EQ(cap.Count("End battle bc death"), 2);
    EXPECT_TRUE(Side(player).BattleList.empty());
    EXPECT_TRUE(Side(first).BattleList.empty());
    EXPECT_TRUE(Side(second).BattleList.empty());
}

TEST_F(BattleSystem, AShipDestroyedMidBattleEndsItOnTheSideThatIsLeft) {
    // The stage clean-up destroys ships mid-battle, and a radius aggressor's disabled ship may have
    // emptied the registry before: neither may keep the survivor locked in a battle with nobody.
    const struct {
        const char* what;
        bool destroyPlayer;
        bool emptyRegistry;
    } cases[] = {{"enemy destroyed", false, false},
                 {"enemy destroyed, registry emptied", false, true},
                 {"player destroyed", true, false},
                 {"player destroyed, registry emptied", true, true}};
    float x = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, because a case in which the player is destroyed leaves the lock
        // set.
        Core::MovementSystem::GlobalLock = false;
        Core::Ship& player = Fighter("Player", Vector3(x, 0.0f, 0.0f), true);
        Core::Ship& enemy = Fighter("Enemy", Vector3(x + 1.0f, 0.0f, 0.0f), false);
        // Each pair is built 50 units further along x, well clear of where the previous pair
        // stood.
        x += 50.0f;
        Frames(1);
        Touch(player, enemy);
        // Emptied after the touch, so the battle is already running and its end cannot depend on
        // finding the ships in the registry.
        if (c.emptyRegistry) {
            Battle::BattleSystem::ShipsBattleSystem.clear();
        }
        Core::Ship& gone = c.destroyPlayer ? player : enemy;
        Core::Ship& left = c.destroyPlayer ? enemy : player;
        Engine::LogCapture cap;

        Engine::Object::Destroy(&gone.GetGameObject());
        Frames(1);
        Steps(2);

        // One line instead of the two of an ordinary end: the side that is left logs it, the
        // destroyed side does not.
        EXPECT_EQ(cap.Count("End battle"), 1);
        EXPECT_TRUE(Side(left).BattleList.empty());
        EXPECT_EQ(Orders(left).calls.back(), "Operate0");  // the commander stood down
        EXPECT_TRUE(Steers(left));
        if (!c.destroyPlayer) {
            // The global lock is the player's to release; a destroyed player's ship leaves it to
            // the next stage start.
            EXPECT_FALSE(Core::MovementSystem::GlobalLock);
            // The aggressor logic has a battle list of its own beside the battle system's, and an
            // entry left there could hold the lock.
            EXPECT_TRUE(player.GetSystem<Battle::LockableBattleSystem>().BattleList.empty());
        }
        // The survivor goes too, so the next case starts without ships from this one.
        Engine::Object::Destroy(&left.GetGameObject());
        Frames(1);
    }
}

TEST_F(BattleSystem, ABeatenEnemyIsEndedAndDisabledAfterARadiusAggressorEmptiedTheRegistry) {
    // The hunter stands 80 units away, far out of its radius, and is there only to empty the
    // registry when it is disabled. The assertion below makes sure that this precondition really
    // holds before the fight begins.
    Core::Ship& hunter = Fighter("Hunter", Vector3(0.0f, 0.0f, 80.0f), false);
    hunter.AddSystem<Battle::RealtimeBattleSystem>();
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true);
    Core::Ship& enemy = Fighter("Enemy", Vector3(1.0f, 0.0f, 0.0f), false);
    enemy.AddSystem<Tests::FateProbe>();
    Frames(1);
    hunter.Disable();
    ASSERT_TRUE(Battle::BattleSystem::ShipsBattleSystem.empty());
    Touch(player, enemy);
    Engine::LogCapture cap;

    Kill(enemy);
    Steps(2);

    EXPECT_EQ(cap.Count("End battle"), 2);
    // A beaten enemy must be switched off as a whole ship, not merely taken out of the battle
    // lists, even though the registry no longer names it.
    EXPECT_FALSE(enemy.isEnable);
    EXPECT_TRUE(Side(player).BattleList.empty());
    EXPECT_FALSE(Core::MovementSystem::GlobalLock);
    EXPECT_TRUE(Steers(player));
}

TEST_F(BattleSystem, AnEnemyThatOutlivesThePlayerSteersAgainAndABeatenOneDoesNot) {
    const struct {
        const char* what;
        bool playerDies;
    } cases[] = {{"the player dies", true}, {"the enemy dies", false}};
    float x = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Core::Ship& player = Fighter("Player", Vector3(x, 0.0f, 0.0f), true);
        Core::Ship& enemy = Fighter("Enemy", Vector3(x + 1.0f, 0.0f, 0.0f), false);
        enemy.AddSystem<Tests::FateProbe>();
        x += 50.0f;
        Frames(1);
        Touch(player, enemy);
        // Makes sure the touch really switched the enemy's steering off; otherwise the final check
        // would prove nothing when the player dies.
        ASSERT_FALSE(Steers(enemy));

        if (c.playerDies) {
            Kill(player);
            player.Disable();
        } else {
            Kill(enemy);
            Steps(2);
        }

        EXPECT_TRUE(Side(enemy).BattleList.empty());
        // `playerDies` doubles as the expected result: the surviving enemy steers again, while the
        // beaten one stays switched off.
        EXPECT_EQ(Steers(enemy), c.playerDies);
    }
}

TEST_F(BattleSystem, ARadiusAggressorEngagesOnlyStrictlyInsideItsRadiusAndFightsOnUpToIt) {
    Core::Ship& hunter = Fighter("Hunter", Vector3(0.0f), false);
    hunter.AddSystem<Battle::RealtimeBattleSystem>();
    Core::Ship& prey = Fighter("Prey", Vector3(0.0f, 0.0f, 10.0f), false);
    Frames(1);
    auto& aggressor = hunter.GetSystem<Battle::RealtimeBattleSystem>();
    aggressor.Init(hunter);
    ASSERT_FLOAT_EQ(aggressor.BattleRadious, 10.0f);

    // The prey is exactly 10 units away and 10 < 10 is false, so nothing starts. Raising the
    // radius to 10.01 lets the battle begin. Setting it back to 10 must not end it, because a
    // running battle is dropped only beyond the radius. The two limits differ just at equality.
    Steps(4);
    EXPECT_TRUE(Side(hunter).BattleList.empty()) << "at exactly the radius";

    aggressor.BattleRadious = 10.01f;
    Steps(4);
    ASSERT_EQ(Side(hunter).BattleList, Battle::BattleRefs{&Side(prey)});
    aggressor.BattleRadious = 10.0f;
    Steps(4);
    EXPECT_EQ(Side(hunter).BattleList, Battle::BattleRefs{&Side(prey)})
        << "a running battle goes on at the radius";
}

TEST_F(BattleSystem, ARadiusAggressorEngagesShipsInRangeAndLetsThemGoOutOfRange) {
    Core::Ship& hunter = Fighter("Hunter", Vector3(0.0f), false);
    hunter.AddSystem<Battle::RealtimeBattleSystem>();
    Core::Ship& prey = Fighter("Prey", Vector3(0.0f, 0.0f, 8.0f), false);
    Frames(1);
    hunter.GetSystem<Battle::RealtimeBattleSystem>().Init(hunter);

    Steps(2);
    EXPECT_EQ(Side(hunter).BattleList, Battle::BattleRefs{&Side(prey)});
    EXPECT_EQ(Side(prey).BattleList, Battle::BattleRefs{&Side(hunter)});

    // Both the transform and the body are moved, so that neither still holds the old place. The
    // distance goes from 8, inside the radius of 10, to 12, outside it.
    prey.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 12.0f));
    prey.GetComponent<Engine::Rigidbody>()->SetPosition(Vector3(0.0f, 0.0f, 12.0f));
    Steps(2);
    EXPECT_TRUE(Side(hunter).BattleList.empty());
    EXPECT_TRUE(Side(prey).BattleList.empty());
}

TEST_F(BattleSystem, AFightingShipWithoutACommanderFailsAtSetUp) {
    // The list has units, stats and a battle system but no commander. The missing system must show
    // up as an exception from Init() and not later, in the middle of a fight.
    Core::Ship& ship = MakeShip(
        {Saved<Voral::Units::UnitSystem>(), Saved<Tests::AliveStats>(), Saved<Battle::BattleSystem>()});
    EXPECT_EQ(Tests::ThrownMessage([&] { ship.GetSystem<Battle::BattleSystem>().Init(ship); }),
              "No such system in ship");
}

}  // namespace
