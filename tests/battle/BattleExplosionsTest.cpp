/*
 * Checks the explosions shown during a battle: timed blasts over the player's own rafts, and
 * blasts from taps that also damage the enemy. Ships are assembled in code from lists of systems,
 * and battles begin either through the battle system or by calling one feedback system's start
 * method directly. Results are read from the pool's last used slot, that slot's transform and the
 * enemy's raw health. Further tests cover a scene without a pool and the registry keys that vessel
 * data uses. The fixtures reset static state first, because ships and battles share it between
 * tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/InputInjector.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/BattleExplosions.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/CountStats.h"
#include "game/battle/TapExploder.h"
#include "game/core/IAgressorLogic.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"
#include "game/core/IBattleStats.h"
#include "game/core/ICommander.h"
#include "game/core/MovementSystem.h"
#include "game/units/UnitSystem.h"
#include "game/world/ExplosivePool.h"
#include "tests/battle/BattleKit.h"
#include "tests/core/ShipKit.h"

namespace Battle = Voral::Battle;
namespace Core = Voral::Core;
using Engine::GameObject;
using Engine::Vector3;
using Tests::Saved;

namespace {

// Marks the ship that starts battles, so that its opponents mirror them.
class AggressorMark : public Core::AbstractShipSystem, public Core::IAgressorLogic {};

// Being at namespace scope, this registers the mark before a test asks for a ship that carries it.
const Core::ShipSystemRegistry::Registration<AggressorMark> mark("Tests.Feedback.AggressorMark",
                                                                 "Tests.Feedback");

// A still sea with the scene's explosion pool.
class BattleFeedback : public Tests::ShipWorld {
protected:
    BattleFeedback() : pool(GameObject::Create("Pool").AddComponent<Voral::World::ExplosivePool>()) {
        Core::MovementSystem::GlobalLock = false;
        Core::MovementSystem::AreaSize = 100.0f;
        Battle::BattleSystem::ShipsBattleSystem.clear();
        Engine::Random::InitState(21);
    }

    // A ship of `rafts` tiles in a row along x, with a crew list, the given statistics, a commander
    // and a receiver that do nothing, a battle system and then `extra`.
    Core::Ship& Fighter(const std::string& name, Vector3 position, int rafts, Core::SavableSystem stats,
                        std::vector<Core::SavableSystem> extra = {}) {
        std::vector<Core::SavableSystem> systems{Saved<Voral::Units::UnitSystem>(), std::move(stats),
                                                 Saved<Tests::IdleCommander>(), Saved<Battle::BattleSystem>(),
                                                 Saved<Tests::QuietReceiver>()};
        // The extras go last, after the statistics and the battle system.
        systems.insert(systems.end(), extra.begin(), extra.end());
        Core::Ship& ship = MakeShip(std::move(systems), position, name);
        for (int i = 0; i < rafts; ++i) {
            // Raft positions are relative to the ship: with the ship at x = 6, two rafts stand at
            // 6 and 8.
            MakeRaft(name + std::to_string(i), Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f), &ship);
        }
        return ship;
    }
    static Battle::BattleSystem& Side(Core::Ship& ship) { return ship.GetSystem<Battle::BattleSystem>(); }
    // Children of the pool are its effect slots, in the same numbering as LastCall.
    Engine::Transform& Slot(int index) const { return pool.GetTransform().GetChild(index); }

    Voral::World::ExplosivePool& pool;
};

class BattleExplosions : public BattleFeedback {
protected:
    struct Blast {
        double at;
        Vector3 where;
    };

    // Frames of the headless length for `seconds`, with every effect the pool handed out meanwhile.
    std::vector<Blast> Watch(double seconds) {
        std::vector<Blast> blasts;
        // A blast is noticed by a change of the last used slot, so effects from before the call
        // are not counted, and two within one frame would be seen as one.
        int last = pool.LastCall();
        // The cast cuts off the fraction, so adding 0.5 rounds to the nearest frame: a quotient of
        // 59.99 gives 60, not 59.
        const int frames = static_cast<int>(seconds / Engine::Application::kHeadlessFrameSeconds + 0.5);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (pool.LastCall() != last) {
                last = pool.LastCall();
                // The position is copied now because the pool may hand out the same slot again and
                // move it.
                blasts.push_back({Engine::Time::Elapsed(), Slot(last).Position()});
            }
        }
        return blasts;
    }
    // Blast times are only seen at the end of a frame, so the timing checks below allow for this
    // step.
    static constexpr double kFrame = Engine::Application::kHeadlessFrameSeconds;
};

TEST_F(BattleExplosions, BlastsGoOffOverOwnRaftsFromTheFirstSecondsOfTheFirstBattleOnward) {
    // Two rafts, so that the choice of raft can be seen; the opponents have one each and no
    // explosion system.
    Core::Ship& player = Fighter("Player", Vector3(0.0f), 2, Saved<Tests::AliveStats>(),
                                 {Saved<AggressorMark>(), Saved<Battle::BattleExplosions>()});
    Core::Ship& first = Fighter("First", Vector3(20.0f, 0.0f, 0.0f), 1, Saved<Tests::AliveStats>());
    Core::Ship& second = Fighter("Second", Vector3(-20.0f, 0.0f, 0.0f), 1, Saved<Tests::AliveStats>());
    Frames(1);
    const double start = Engine::Time::Elapsed();

    // Started through the battle system, which passes the start on to the explosion system of the
    // same ship.
    Side(player).StartBattle(Side(first));
    const std::vector<Blast> early = Watch(1.0);
    Side(player).StartBattle(Side(second));  // joins the running explosions, no new wait
    const std::vector<Blast> blasts = Watch(8.0);

    EXPECT_TRUE(early.empty());
    // Enough blasts are needed for the checks on gaps and on both rafts to mean something; the
    // fixed random seed keeps the sequence repeatable.
    ASSERT_GE(blasts.size(), 5u);
    const double firstAfter = blasts.front().at - start;
    // The first blast comes after the time to move plus one random interval, counted from the
    // first battle. The lower limit gives one frame of slack, while the upper limit is one frame
    // tighter than the full sum.
    EXPECT_GE(firstAfter,
              Battle::BattleSystem::c_timeToMove + Battle::BattleExplosions::kMinInterval - kFrame);
    EXPECT_LT(firstAfter,
              Battle::BattleSystem::c_timeToMove + Battle::BattleExplosions::kMaxInterval - kFrame);
    std::vector<bool> used(2, false);
    for (std::size_t i = 0; i < blasts.size(); ++i) {
        SCOPED_TRACE("blast " + std::to_string(i));
        if (i > 0) {
            // Later blasts are spaced by the interval alone, without the time to move. The upper
            // limit allows two frames, since both the wait and the sighting fall on whole frames.
            const double gap = blasts[i].at - blasts[i - 1].at;
            EXPECT_GE(gap, Battle::BattleExplosions::kMinInterval - kFrame);
            EXPECT_LE(gap, Battle::BattleExplosions::kMaxInterval + 2.0 * kFrame);
        }
        bool overARaft = false;
        for (std::size_t r = 0; r < 2; ++r) {
            // A blast belongs one unit above the raft's position. Each match marks that raft as
            // used, and by the end both must have been chosen at least once.
            const Vector3 above = player.Rafts[r]->GetTransform().Position() + Vector3(0.0f, 1.0f, 0.0f);
            if (Engine::Mathf::Distance(blasts[i].where, above) < 1e-4f) {
                overARaft = used[r] = true;
            }
        }
        EXPECT_TRUE(overARaft);
    }
    EXPECT_EQ(used, std::vector<bool>(2, true));
}

TEST_F(BattleExplosions, BlastsLastUntilTheLastBattleEndsAndWaitAgainOnTheNextStart) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), 1, Saved<Tests::AliveStats>(),
                                 {Saved<AggressorMark>(), Saved<Battle::BattleExplosions>()});
    Core::Ship& first = Fighter("First", Vector3(20.0f, 0.0f, 0.0f), 1, Saved<Tests::AliveStats>());
    Core::Ship& second = Fighter("Second", Vector3(-20.0f, 0.0f, 0.0f), 1, Saved<Tests::AliveStats>());
    Frames(1);
    auto& explosions = player.GetSystem<Battle::BattleExplosions>();
    Side(player).StartBattle(Side(first));
    Side(player).StartBattle(Side(second));
    // The blasts are not inspected here; this only carries time past the opening wait, so that
    // explosions are under way when the first battle ends.
    Watch(2.0);

    // One of two battles ends, so the blasts must go on for the sake of the other.
    Side(player).EndBattle(Side(first));
    EXPECT_TRUE(explosions.IsExploding());
    EXPECT_FALSE(Watch(3.0).empty());

    Side(player).EndBattle(Side(second));
    EXPECT_FALSE(explosions.IsExploding());
    EXPECT_TRUE(Watch(3.0).empty());

    Side(player).StartBattle(Side(first));
    // After a complete stop, a new battle waits the full time to move again before its first
    // blast, unlike a battle that joins a running one.
    EXPECT_TRUE(Watch(Battle::BattleSystem::c_timeToMove).empty());
    EXPECT_FALSE(Watch(2.0).empty());
}

TEST_F(BattleExplosions, ABlastHasTheNormalSizeEvenFromASlotATapEnlarged) {
    // Set before the first frame runs. LastCall is 0 until an effect is shown, and the first
    // effect then takes slot 1, the one enlarged below.
    pool._explosiveCount = 2;
    Core::Ship& player = Fighter("Player", Vector3(0.0f), 1, Saved<Tests::AliveStats>(),
                                 {Saved<AggressorMark>(), Saved<Battle::BattleExplosions>()});
    Core::Ship& enemy = Fighter("Enemy", Vector3(20.0f, 0.0f, 0.0f), 1, Saved<Tests::AliveStats>());
    Frames(1);
    Slot(1).SetLocalScale(Vector3(2.0f));

    Side(player).StartBattle(Side(enemy));
    // Stops at the first blast, or after 300 frames. Ending the battle straight afterwards keeps a
    // second blast from moving LastCall on before the checks.
    for (int i = 0; i < 300 && pool.LastCall() == 0; ++i) {
        Frames(1);
    }
    Side(player).EndBattle(Side(enemy));

    ASSERT_EQ(pool.LastCall(), 1);
    EXPECT_EQ(Slot(1).LocalScale(), Vector3(1.0f));
}

// An orthographic main camera straight above the sea; the player's one-tile ship at the origin,
// an enemy of two tiles (x = 6 and 8) whose raw health is 10 behind armour 2, and a loose raft.
class TapBombing : public BattleFeedback {
protected:
    TapBombing()
        : player(Fighter("Player", Vector3(0.0f), 1, Saved<Tests::AliveStats>(), {Saved<::TapExploder>()})),
          enemy(Fighter("Enemy", Vector3(6.0f, 0.0f, 0.0f), 2, Saved<Battle::CountStats>())),
          loose(MakeRaft("loose", Vector3(-6.0f, 0.0f, 0.0f))) {
        GameObject& eye = GameObject::Create("Camera");
        eye.SetTag(Engine::Camera::kMainCameraTag);
        eye.GetTransform().SetPosition(Vector3(0.0f, 30.0f, 0.0f));
        eye.GetTransform().SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
        // With an orthographic view from straight above, height does not shift a screen point: a
        // tap aimed at y = 0 meets the deck at the same x and z.
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(20.0f);
        Frames(1);
        // The modifier divides incoming damage: raw 10 counts as health 20, and one point of
        // damage leaves 19, which is raw 9.5. Both values are written after the first frame, once
        // the ship's systems have been running.
        Stats(enemy).SetHealtyMod(2.0f);
        Stats(enemy).HealtyRawData = 10.0f;
    }

    // Works only for ships built with counted statistics, which the player here does not have.
    static Battle::CountStats& Stats(Core::Ship& ship) { return ship.GetSystem<Battle::CountStats>(); }
    ::TapExploder& Bomber() const { return player.GetSystem<::TapExploder>(); }
    // A finger down on the screen over `world` for one frame; the next frame lifts it.
    void TapOver(Vector3 world) {
        // Dropping the depth turns the screen point into a touch position. The second frame lifts
        // the finger, so the next call counts as a new tap and not as a held one.
        Engine::InputInjector::Tap(Engine::Vector2(camera->WorldToScreenPoint(world)));
        Frames(2);
    }

    // Members are initialised in this order whatever the constructor's list says, so the player's
    // ship is created first, then the enemy and the loose raft.
    Core::Ship& player;
    Core::Ship& enemy;
    Core::Raft& loose;
    Engine::Camera* camera = nullptr;
};

TEST_F(TapBombing, ATapOnAnEnemyRaftTakesOnePointThroughItsArmourAndBlastsThere) {
    Engine::LogCapture cap;
    // Calling the tap system directly leaves the battle systems idle, so the ships stay where they
    // were placed and any effect comes from the tap.
    Bomber().BattleStart(Side(player), Side(enemy));

    // Near the deck's outer edge, under the trigger of the raft's right side.
    TapOver(Vector3(8.9f, 0.0f, 0.0f));

    EXPECT_FLOAT_EQ(Stats(enemy).HealtyRawData, 9.5f);
    EXPECT_FLOAT_EQ(Stats(enemy).Healty(), 19.0f);
    ASSERT_EQ(pool.LastCall(), 1) << "one effect for one tap";
    Engine::Transform& effect = Slot(1);
    // Rafts[1] is the tile centred on x = 8, so the tap falls 0.9 from its middle. The effect must
    // appear at the tapped x and z, at the height of the deck's top, and not at the raft's centre.
    const float deckTop = enemy.Rafts[1]->GetComponent<Engine::Collider>()->GetBounds().Max().y;
    EXPECT_TRUE(effect.GetGameObject().ActiveSelf());
    EXPECT_NEAR(Engine::Mathf::Distance(effect.Position(), Vector3(8.9f, deckTop, 0.0f)), 0.0f, 1e-3f);
    // A tap's effect is twice the size of a battle blast, and this scale stays on the slot until
    // something resets it.
    EXPECT_EQ(effect.LocalScale(), Vector3(2.0f));
    EXPECT_EQ(cap.Count("ssss"), 1);
}

TEST_F(TapBombing, TapsOnTheOwnRaftOnWaterOrOnALooseRaftDoNothing) {
    Bomber().BattleStart(Side(player), Side(enemy));
    const struct {
        const char* what;
        Vector3 where;
    } cases[] = {{"own raft", Vector3(0.0f)},
                 {"water", Vector3(0.0f, 0.0f, 12.0f)},
                 {"loose raft", Vector3(-6.0f, 0.0f, 0.0f)}};
    // The three taps share one battle, and health and the pool are not reset between them, so each
    // check also confirms that the earlier taps had no effect.
    for (const auto& tap : cases) {
        SCOPED_TRACE(tap.what);
        TapOver(tap.where);
        EXPECT_FLOAT_EQ(Stats(enemy).HealtyRawData, 10.0f);
        EXPECT_EQ(pool.LastCall(), 0);
    }
}

TEST_F(TapBombing, OnlyTheLatestBattlesEnemyIsBombedAndOnlyOncePerTap) {
    Core::Ship& second = Fighter("Second", Vector3(0.0f, 0.0f, 8.0f), 1, Saved<Battle::CountStats>());
    Frames(1);
    // No modifier is set for this ship, so one point of damage costs a whole raw point: 10 becomes
    // 9, where the armoured enemy would drop to 9.5.
    Stats(second).HealtyRawData = 10.0f;
    Bomber().BattleStart(Side(player), Side(enemy));
    // A second start replaces the target. The first enemy is then ignored even though its battle
    // was not ended.
    Bomber().BattleStart(Side(player), Side(second));

    TapOver(Vector3(0.0f, 0.0f, 8.0f));
    TapOver(Vector3(6.0f, 0.0f, 0.0f));

    EXPECT_FLOAT_EQ(Stats(second).HealtyRawData, 9.0f);
    EXPECT_FLOAT_EQ(Stats(enemy).HealtyRawData, 10.0f);
    EXPECT_EQ(pool.LastCall(), 1);
}

TEST_F(TapBombing, NothingIsBombedOutsideABattleAndNothingEverAgainAfterEndingOneDead) {
    // This tap comes before any battle has started, so there is no target yet.
    TapOver(Vector3(6.0f, 0.0f, 0.0f));
    Bomber().BattleStart(Side(player), Side(enemy));
    // The player is alive at this end, so bombing stops only until the next battle starts.
    Bomber().BattleEnd(Side(player), Side(enemy));
    EXPECT_FALSE(Bomber().IsBombing());
    TapOver(Vector3(6.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Stats(enemy).HealtyRawData, 10.0f);

    Bomber().BattleStart(Side(player), Side(enemy));
    // Ending a battle with the player dead shuts bombing off for good: the start that follows must
    // not bring it back.
    player.GetSystem<Tests::AliveStats>().alive = false;
    Bomber().BattleEnd(Side(player), Side(enemy));
    Bomber().BattleStart(Side(player), Side(enemy));
    EXPECT_FALSE(Bomber().IsBombing());
    TapOver(Vector3(6.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Stats(enemy).HealtyRawData, 10.0f);
    EXPECT_EQ(pool.LastCall(), 0);
}

TEST_F(TapBombing, AnEnemyDestroyedMidBattleIsNotBombed) {
    Bomber().BattleStart(Side(player), Side(enemy));
    Engine::Object::Destroy(&enemy.GetGameObject());
    // The destruction needs a frame to take effect before the tap. The enemy reference is invalid
    // from here on, so only the pool is checked.
    Frames(1);
    TapOver(Vector3(6.0f, 0.0f, 0.0f));
    EXPECT_EQ(pool.LastCall(), 0);
}

TEST_F(TapBombing, ATapStillBombsAfterTheRegistryOfBattleSystemsWasEmptied) {
    // A radius aggressor's disabled ship empties the registry; the enemy is still there.
    Battle::BattleSystem::ShipsBattleSystem.clear();
    // The opponent handed over here is enough for the tap to find its target; the emptied registry
    // is not needed.
    Bomber().BattleStart(Side(player), Side(enemy));
    TapOver(Vector3(6.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Stats(enemy).HealtyRawData, 9.5f);
}

// Battle feedback in a scene that has no explosion pool.
class WithoutPool : public Tests::ShipWorld {
protected:
    // Built directly on the ship world, because the other fixture's constructor would add a pool.
    // The static state therefore has to be reset here again.
    WithoutPool() {
        Core::MovementSystem::GlobalLock = false;
        Battle::BattleSystem::ShipsBattleSystem.clear();
    }
};

TEST_F(WithoutPool, BattleBlastsAndTapsLogOneErrorAndTheBattleGoesOnWithoutThem) {
    GameObject& eye = GameObject::Create("Camera");
    eye.SetTag(Engine::Camera::kMainCameraTag);
    eye.GetTransform().SetPosition(Vector3(0.0f, 30.0f, 0.0f));
    eye.GetTransform().SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(20.0f);
    Core::Ship& player =
        MakeShip({Saved<Voral::Units::UnitSystem>(), Saved<Tests::AliveStats>(),
                  Saved<Tests::IdleCommander>(), Saved<Battle::BattleSystem>(), Saved<AggressorMark>(),
                  Saved<Battle::BattleExplosions>(), Saved<::TapExploder>()},
                 Vector3(0.0f), "Player");
    MakeRaft("PlayerRaft", Vector3(0.0f), &player);
    Core::Ship& enemy = MakeShip(
        {Saved<Voral::Units::UnitSystem>(), Saved<Battle::CountStats>(), Saved<Tests::IdleCommander>(),
         Saved<Battle::BattleSystem>(), Saved<Tests::QuietReceiver>()},
        Vector3(6.0f, 0.0f, 0.0f), "Enemy");
    MakeRaft("EnemyRaft", Vector3(0.0f), &enemy);
    Frames(1);
    // No modifier is set here, so each tap should take exactly one raw point.
    enemy.GetSystem<Battle::CountStats>().HealtyRawData = 10.0f;
    // Capture begins after the set-up, so the error count covers only the battle.
    Engine::LogCapture cap;

    auto& self = player.GetSystem<Battle::BattleSystem>();
    auto& opponent = enemy.GetSystem<Battle::BattleSystem>();
    // Each system is started by hand and looks for the pool on its own, which is why two errors
    // are expected and not one.
    player.GetSystem<Battle::BattleExplosions>().BattleStart(self, opponent);
    player.GetSystem<::TapExploder>().BattleStart(self, opponent);
    // Long enough for several blasts to fall due, so an error logged for every blast would push
    // the count above two.
    Frames(4 * 60);
    // The second tap shows that the error is not repeated for each tap and that damage does not
    // depend on the effect: health goes from 10 to 8.
    for (int i = 0; i < 2; ++i) {
        Engine::InputInjector::Tap(Engine::Vector2(camera.WorldToScreenPoint(Vector3(6.0f, 0.0f, 0.0f))));
        Frames(2);
    }

    EXPECT_TRUE(player.GetSystem<Battle::BattleExplosions>().IsExploding());
    EXPECT_TRUE(player.GetSystem<::TapExploder>().IsBombing());
    EXPECT_FLOAT_EQ(enemy.GetSystem<Battle::CountStats>().HealtyRawData, 8.0f);
    // One for the blasts' system and one for the taps', none for routines that failed.
    EXPECT_EQ(cap.ErrorCount(), 2);
    EXPECT_EQ(cap.Count("No explosion pool in the scene: no explosions are shown"), 2);
}

TEST(BattleFeedbackNames, VesselDataNamesEachSystemByItsNamespaceAndModule) {
    // A key is the type's full name, a comma and its module. TapExploder sits in the global
    // namespace, so its name has no prefix, and GridRaft's module differs from its namespace.
    for (const char* key : {"Voral.Battle.BattleExplosions, Voral.Battle", "TapExploder, Voral.Battle",
                            "Voral.Pathfinding.GridRaft, Voral.Units.Pathfinding"}) {
        EXPECT_NE(Core::ShipSystemRegistry::Find(key), nullptr) << key;
    }
    // These keys look plausible but pair the wrong namespace or module with a real type. The
    // lookup must return null for them and not settle for a near match.
    for (const char* key :
         {"Voral.Battle.TapExploder, Voral.Battle", "Voral.Pathfinding.GridRaft, Voral.Pathfinding"}) {
        EXPECT_EQ(Core::ShipSystemRegistry::Find(key), nullptr) << key;
    }
}

}  // namespace
