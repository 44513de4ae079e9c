/*
 * Checks what becomes of a ship once it is disabled: its hull sinks with explosions going off
 * above it, its rafts break loose or are hidden, its crew is let go and a delayed death event is
 * raised. The fixtures build ships from lists of saved systems, run headless frames or physics
 * steps, and read the outcome from positions, body constraints, `IsInit` flags, a shared journal
 * and the captured log. Random choices are seeded first, since explosion gaps and the share of
 * rafts set adrift depend on them. A frame is run after a ship is built and before it is disabled
 * or fought.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleMoveLock.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/CountStats.h"
#include "game/battle/LockableBattleSystem.h"
#include "game/core/ConnectSystem.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"
#include "game/core/ICommander.h"
#include "game/core/MovementSystem.h"
#include "game/world/DeadUnitSystem.h"
#include "game/world/DeathEventSystem.h"
#include "game/world/DisablingSystem.h"
#include "game/world/ExplosivePool.h"
#include "game/world/SinkSystem.h"
#include "tests/battle/BattleKit.h"
#include "tests/units/UnitKit.h"

namespace Battle = Voral::Battle;
namespace Core = Voral::Core;
namespace Units = Voral::Units;
namespace World = Voral::World;
using Engine::GameObject;
using Engine::RigidbodyConstraints;
using Engine::Vector3;
using Tests::Saved;
using Voral::Utility::DisablingSystem;
using Voral::Utility::SinkSystem;

namespace {

// Seconds that one headless frame stands for. Frame counts become times through it, so a tolerance
// of 2 * kFrame means two frames either way.
constexpr double kFrame = Engine::Application::kHeadlessFrameSeconds;

// A second enable receiver, so that a revival can be seen to reach every one of them.
class RevivalProbe : public Core::AbstractShipSystem, public Core::IEnableSystem {
public:
    // The entry goes to the same journal as the fate probe's, which lets a test check both the
    // number and the order of the calls.
    void EnableShip() override { Tests::Journal().push_back("Revival.EnableShip"); }
};

// Registers the probe under a key of its own at namespace scope, outside the test bodies, as the
// probe is then put on ships through `Saved`.
const Core::ShipSystemRegistry::Registration<RevivalProbe> revival("Tests.World.RevivalProbe", "Tests.World");

class ShipFate : public Tests::UnitWorld {
protected:
    // These three are static and outlive a test. Without the reset, a lock, an area size or a list
    // of fighting ships left by an earlier test would carry over into the next one.
    ShipFate() {
        Core::MovementSystem::GlobalLock = false;
        Core::MovementSystem::AreaSize = 100.0f;
        Battle::BattleSystem::ShipsBattleSystem.clear();
    }

    // Makes a new pool object on each call, so a test that loops has to destroy the old one before
    // asking again.
    static World::ExplosivePool& Pool() {
        return GameObject::Create("Pool").AddComponent<World::ExplosivePool>();
    }
    // A sinkable ship with `rafts` tiles in a row along x, told of its revival by two probes.
    static Core::Ship& Sinkable(int rafts, Vector3 position = Vector3(0.0f)) {
        // The fate probe is listed before the revival probe, the order in which the revival test
        // expects their journal entries.
        Core::Ship& ship = MakeShip({Saved<Core::MovementSystem>(), Saved<SinkSystem>(),
                                     Saved<Tests::FateProbe>(), Saved<RevivalProbe>()},
                                    position, "sinkable");
        for (int i = 0; i < rafts; ++i) {
            // Tiles are 2 units apart, so four rafts get the offsets x = 0, 2, 4 and 6.
            MakeRaft("r" + std::to_string(i), Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f), &ship);
        }
        return ship;
    }
    static float Height(const Core::Ship& ship) { return ship.WorldPosition().y; }
    // Dereferences without a check, so the ship must carry a Rigidbody.
    static Engine::Rigidbody& Body(const Core::Ship& ship) { return *ship.GetComponent<Engine::Rigidbody>(); }
    static Core::MovementSystem& Movement(const Core::Ship& ship) {
        return ship.GetSystem<Core::MovementSystem>();
    }

    // Frames one at a time until `done` holds; the seconds they took, or -1 after `limit` frames.
    template <class Done>
    double SecondsUntil(Done done, int limit = 600) {
        // Counting starts at 1 because `done` is asked only after a frame has run. A condition
        // that already holds therefore still costs one frame, and a success is never reported as
        // 0.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (done()) {
                return frame * kFrame;
            }
        }
        // A negative time can't be mistaken for a real one: it fails both a comparison with 2.7
        // and a check for more than 0.
        return -1.0;
    }
};

TEST_F(ShipFate, TheThreeShipSystemsCanBeNamedInVesselData) {
    for (const char* key :
         {"Voral.Utility.SinkSystem, Voral.Utility", "Voral.Utility.DisablingSystem, Voral.Utility",
          "Voral.World.DeadUnitSystem, Voral.World"}) {
        // The key is streamed into the message because the loop checks three of them on one line.
        EXPECT_NE(Core::ShipSystemRegistry::Find(key), nullptr) << key;
    }
}

// Follows one hull all the way down. Rotation alone is frozen while it sinks, and the whole body
// is frozen once it rests.
TEST_F(ShipFate, ADisabledShipSinksForAboutTwoPointSevenSecondsThenLiesFrozen) {
    Engine::Random::InitState(7);
    Pool();
    Core::Ship& ship = Sinkable(3);
    Frames(1);
    // `IsInit` serves as the progress mark in these tests: it holds before and during the sinking,
    // turns false when the hull is down and turns true again when a revived ship is up.
    auto& sink = ship.GetSystem<SinkSystem>();
    ASSERT_TRUE(sink.IsInit());

    ship.Disable();
    EXPECT_EQ(Body(ship).Constraints(), RigidbodyConstraints::FreezeRotation);
    Frames(30);
    EXPECT_FALSE(Movement(ship).Enable());
    EXPECT_EQ(Body(ship).Constraints(), RigidbodyConstraints::FreezeRotation);
    // `SecondsUntil` counts only its own frames, so the 30 already run are added to get the time
    // since `Disable`.
    const double sunkAfter = 30 * kFrame + SecondsUntil([&] { return !sink.IsInit(); });

    EXPECT_NEAR(sunkAfter, 2.7, 2 * kFrame);
    EXPECT_LE(Height(ship), SinkSystem::kSunkHeight);
    // The last step may carry the hull a little past the sunk height, and 0.02 units is the room
    // allowed for it.
    EXPECT_GT(Height(ship), SinkSystem::kSunkHeight - 0.02f);
    EXPECT_EQ(Body(ship).Constraints(), RigidbodyConstraints::FreezeAll);
    // The comparison after 60 more frames is exact, so even a slight drift of the resting hull
    // would fail.
    const Vector3 restingAt = ship.WorldPosition();
    Frames(60);
    EXPECT_EQ(ship.WorldPosition(), restingAt);
    EXPECT_FALSE(sink.IsInit());
}

// Measures the gaps between explosions by the depth of the hull and checks that each effect sits
// above a raft. Five seeds are tried because both the gap and the raft are picked at random.
TEST_F(ShipFate, ExplosionsGoOffOverARaftHalfASecondToOneAndAHalfSecondsOfSinkingApart) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        World::ExplosivePool& pool = Pool();
        // The ships of earlier rounds are not destroyed, so each seed gets its own place: x = 10
        // for seed 1, up to x = 50 for seed 5.
        Core::Ship& ship = Sinkable(4, Vector3(10.0f * static_cast<float>(seed), 0.0f, 0.0f));
        Frames(1);
        auto& sink = ship.GetSystem<SinkSystem>();

        ship.Disable();
        // Depths at which explosions went off: at 1 unit per second, the seconds of sinking.
        std::vector<float> depths;
        // A change of `LastCall` is how a new explosion is noticed. The value is read before
        // sinking starts, so that the first explosion counts as a change too.
        int lastCall = pool.LastCall();
        // Ends when the hull is down; the bound of ten keeps the loop finite if explosions came
        // without end.
        while (sink.IsInit() && depths.size() < 10) {
            Frames(1);
            if (pool.LastCall() == lastCall) {
                continue;
            }
            lastCall = pool.LastCall();
            // The ship starts at height 0, so the negated height is the distance sunk. A height of
            // -0.8 gives 0.8, that is 0.8 seconds of sinking.
            depths.push_back(-Height(ship));
            // The last call number is also the index of the effect's object among the pool's
            // children.
            const Vector3 effect = pool.GetTransform().GetChild(lastCall).Position();
            // The rafts go down with the hull, so effect and raft are compared right after the
            // frame in which the explosion went off, before either has moved on.
            const bool overARaft = std::any_of(ship.Rafts.begin(), ship.Rafts.end(), [&](const auto& raft) {
                return Engine::Mathf::Distance(effect, raft->WorldPosition() + Vector3(0.0f, 1.0f, 0.0f)) <
                       1e-4f;
            });
            EXPECT_TRUE(overARaft) << "explosion " << depths.size() << " is not 1 unit above a raft";
        }

        ASSERT_FALSE(depths.empty());
        // The first gap is counted from depth 0, the moment the ship was disabled.
        EXPECT_GE(depths.front(), SinkSystem::kMinExplosionGap - 1e-4f);
        for (std::size_t i = 1; i < depths.size(); ++i) {
            EXPECT_GE(depths[i] - depths[i - 1], SinkSystem::kMinExplosionGap - 1e-4f);
            // A gap can run out in the middle of a frame and be noticed at the frame's end, so the
            // upper bound gets one frame more. The lower bound needs no such room.
            EXPECT_LE(depths[i] - depths[i - 1], SinkSystem::kMaxExplosionGap + kFrame + 1e-4f);
        }
        // The next round makes its own pool, so this one is destroyed first and a frame is run to
        // let it go.
        GameObject::Destroy(&pool.GetGameObject());
        Frames(1);
    }
}

TEST_F(ShipFate, WithoutAnExplosionPoolAShipStillSinksAndTheLogSaysSoOnce) {
    Engine::Random::InitState(3);
    Core::Ship& ship = Sinkable(2);
    Frames(1);
    Engine::LogCapture log;

    ship.Disable();
    const double sunkAfter = SecondsUntil([&] { return !ship.GetSystem<SinkSystem>().IsInit(); });

    EXPECT_NEAR(sunkAfter, 2.7, 2 * kFrame);
    // One error for the whole descent, however many explosions fall due on the way.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("No explosion pool", Engine::LogKind::Error));
}

// Sinks a ship, raises it with `UndrowShip` and checks that it counts as enabled only when it is
// up, not while it is rising.
TEST_F(ShipFate, ARevivedShipRisesFromBelowInAboutNinetyTwoHundredthsOfASecondThenSailsAgain) {
    Engine::Random::InitState(5);
    Pool();
    Core::Ship& ship = Sinkable(2, Vector3(4.0f, 0.0f, -3.0f));
    Frames(1);
    auto& sink = ship.GetSystem<SinkSystem>();
    ship.Disable();
    ASSERT_GT(SecondsUntil([&] { return !sink.IsInit(); }), 0.0);
    // A fixed starting depth makes the rising time exact: 2.75 units at 3 units per second take
    // about 0.917 seconds.
    ship.GetTransform().SetPosition(Vector3(4.0f, -2.75f, -3.0f));
    // Disabling the ship has already written to the journal, and only what the revival writes is
    // of interest.
    Tests::Journal().clear();

    sink.UndrowShip();
    Frames(20);
    // After 20 frames the hull is still on its way up: movement stays off, the ship stays disabled
    // and no receiver has been told.
    EXPECT_FALSE(Movement(ship).Enable());
    EXPECT_FALSE(ship.isEnable);
    EXPECT_TRUE(Tests::Journal().empty());
    const double raisedAfter = 20 * kFrame + SecondsUntil([&] { return sink.IsInit(); });

    EXPECT_NEAR(raisedAfter, 2.75 / 3.0, 2 * kFrame);
    EXPECT_GE(Height(ship), 0.0f);
    // The hull may end slightly above the surface, as the last step of the rise need not land on 0
    // exactly.
    EXPECT_LT(Height(ship), 0.06f);
    EXPECT_EQ(Body(ship).Constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(ship.isEnable);
    // Comparing the whole journal proves that both receivers were told, once each and in this
    // order.
    EXPECT_EQ(Tests::Journal(), (std::vector<std::string>{"Fate.EnableShip", "Revival.EnableShip"}));

    // Reaching full speed shows that the body can really move again, which the enabled flags alone
    // would not prove.
    Movement(ship).SetDirection(Vector3(1.0f, 0.0f, 0.0f));
    Steps(2);
    EXPECT_NEAR(Body(ship).Velocity().x, Movement(ship).Speed(), 1e-4f);
}

class ShipBreakup : public ShipFate {
protected:
    // A ship of 7 x 7 tiles around its centre, the centre tile listed first.
    static Core::Ship& Wreck(Vector3 position) {
        Core::Ship& ship = MakeShip({Saved<DisablingSystem>()}, position, "wreck");
        MakeRaft("centre", Vector3(0.0f), &ship);
        for (int x = -3; x <= 3; ++x) {
            for (int z = -3; z <= 3; ++z) {
                // The centre was made before the loops, so it is skipped here: 1 + 48 = 49 tiles.
                // Being made first puts it at index 0 of the ship's rafts, where the next test
                // looks for it.
                if (x != 0 || z != 0) {
                    MakeRaft("tile",
                             Vector3(2.0f * static_cast<float>(x), 0.0f, 2.0f * static_cast<float>(z)),
                             &ship);
                }
            }
        }
        return ship;
    }
    // Tiles that are not set adrift are switched off, so after the breakup an active object marks
    // a drifting one.
    static bool Adrift(const Core::Raft& raft) { return raft.GetGameObject().ActiveSelf(); }
};

// The breakup happens inside `Disable` itself: no frame is run between that call and the checks.
TEST_F(ShipBreakup, HalfTheRaftsDriftOffOneUnitFurtherOutAndTheOthersAreHidden) {
    Engine::Random::InitState(4);
    const Vector3 centre(3.0f, 0.0f, -2.0f);
    Core::Ship& ship = Wreck(centre);
    Frames(1);
    // Pointers and positions are noted beforehand, because `Disable` moves the drifting tiles and
    // takes them off the ship's transform.
    std::vector<Core::Raft*> rafts;
    std::vector<Vector3> before;
    for (const auto& raft : ship.Rafts) {
        rafts.push_back(raft.Get());
        before.push_back(raft->WorldPosition());
    }

    ship.Disable();

    ASSERT_EQ(ship.Rafts.size(), rafts.size());
    // The centre is the one tile without an outward direction. Unless it is adrift, that case goes
    // untested, so another seed must be chosen with care for this line.
    ASSERT_TRUE(Adrift(*rafts[0])) << "the seed must set the centre tile adrift";
    int adrift = 0;
    for (std::size_t i = 0; i < rafts.size(); ++i) {
        Core::Raft& raft = *rafts[i];
        // The ship's list keeps its length and order, although the drifting tiles are no longer
        // children of the ship.
        EXPECT_EQ(ship.Rafts[i].Get(), &raft);
        if (!Adrift(raft)) {
            EXPECT_EQ(raft.GetTransform().Parent(), &ship.GetTransform());
            continue;
        }
        ++adrift;
        EXPECT_FALSE(raft.IsInit());
        EXPECT_EQ(raft.GetTransform().Parent(), nullptr);
        // The centre tile has no outward direction and stays where it was.
        const Vector3 expected = before[i] + Engine::Mathf::Normalized(before[i] - centre);
        // A tile 6 units to the right of the centre is expected at 7. One at the offset (2, 0, 2)
        // moves by about 0.707 along both axes, which is again 1 unit in all.
        EXPECT_LT(Engine::Mathf::Distance(raft.WorldPosition(), expected), 1e-4f) << "raft " << i;
        // A drifting raft has no live sides left, yet the objects of its sides stay switched on.
        EXPECT_TRUE(LiveSides(raft).empty());
        for (Core::RaftSide* side : raft.Sides()) {
            EXPECT_TRUE(side->GetGameObject().ActiveSelf());
        }
    }
    // Integer division makes this 24, so 16 to 32 drifting tiles out of 49 pass.
    EXPECT_NEAR(adrift, 49 / 2, 8);
}

TEST_F(ShipBreakup, ARaftSetAdriftIsBoltedOnByTheNextShipThatSailsIntoIt) {
    Engine::Random::InitState(4);
    Core::Ship& wreck = Wreck(Vector3(0.0f));
    Frames(1);
    wreck.Disable();
    // The outermost tile adrift on the right-hand edge, with open sea beyond it.
    Core::Raft* target = nullptr;
    for (const auto& raft : wreck.Rafts) {
        // The strict comparison keeps the first of several tiles with the same x.
        if (Adrift(*raft) && (target == nullptr || raft->WorldPosition().x > target->WorldPosition().x)) {
            target = raft.Get();
        }
    }
    ASSERT_NE(target, nullptr);
    // The player starts 5 units to the right of the target and sails left, so the target is the
    // first of the wreck's drifting tiles in its row that it can meet.
    Core::Ship& player = MakeShip({Saved<Core::MovementSystem>(), Saved<Core::ConnectSystem>()},
                                  target->WorldPosition() + Vector3(5.0f, 0.0f, 0.0f), "Player");
    MakeRaft("deck", Vector3(0.0f), &player);
    Frames(1);

    Movement(player).SetDirection(Vector3(-1.0f, 0.0f, 0.0f));
    Frames(60);

    EXPECT_NE(std::find_if(player.Rafts.begin(), player.Rafts.end(),
                           [&](const auto& raft) { return raft.Get() == target; }),
              player.Rafts.end());
    // Being set adrift had cleared this flag; joining the new ship sets it again.
    EXPECT_TRUE(target->IsInit());
    EXPECT_EQ(target->GetTransform().Parent(), &player.GetTransform());
}

// Tests who lets go of fallen units, and when. Units are moved between the living and the dead
// list of a crew as they are killed, so the helpers hand out copies of those lists.
class DeadUnits : public ShipFate {
protected:
    // A fighting ship with `crew` infantry aboard and `rafts` tiles in a row along x, carrying the
    // `extra` systems last; the player's one starts battles.
    Core::Ship& Fighter(const std::string& name, Vector3 position, bool aggressor, int crew, int rafts = 1,
                        const std::vector<Core::SavableSystem>& extra = {}) {
        std::vector<Core::SavableSystem> systems{Saved<Core::MovementSystem>(), Saved<Units::UnitSystem>(),
                                                 Saved<Battle::CountStats>(), Saved<Tests::IdleCommander>(),
                                                 Saved<Battle::BattleSystem>()};
        // Only an aggressor gets the `LockableBattleSystem` that `Touch` looks up, so the first
        // ship given to `Touch` must be one.
        if (aggressor) {
            systems.push_back(Saved<Battle::BattleMoveLock>());
            systems.push_back(Saved<Battle::LockableBattleSystem>());
        } else {
            systems.push_back(Saved<Tests::QuietReceiver>());
        }
        systems.push_back(Saved<World::DeadUnitSystem>());
        systems.insert(systems.end(), extra.begin(), extra.end());
        Core::Ship& ship = MakeShip(std::move(systems), position, name);
        for (int i = 0; i < rafts; ++i) {
            MakeRaft(name + "Raft", Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f), &ship);
        }
        // The ship gets one frame before the crew boards, so its rafts and systems have been
        // through a frame when units are connected.
        Frames(1);
        for (int i = 0; i < crew; ++i) {
            // The whole crew boards the front raft, so at least one raft is needed whenever `crew`
            // is above 0.
            MakeInfantry(10.0f, 1.0f, position).TryConnectTo(Crew(ship), *ship.Rafts.front(), false);
        }
        return ship;
    }
    // Reports the contact of the two front rafts directly, so a battle starts without waiting for
    // the physics to find a collision.
    static void Touch(Core::Ship& player, Core::Ship& enemy) {
        player.GetSystem<Battle::LockableBattleSystem>().ConnectRaftAction(*player.Rafts.front(),
                                                                           *enemy.Rafts.front());
    }
    static std::vector<Units::Unit*> Dead(Core::Ship& ship) { return Listed(Crew(ship).DeadUnits); }
    static std::vector<Units::Unit*> Living(Core::Ship& ship) { return Listed(Crew(ship).Units); }
    static void Kill(const std::vector<Units::Unit*>& units) {
        for (Units::Unit* unit : units) {
            unit->SetHealty(0.0f);
        }
    }
    // A unit counts as released once its `IsInit` is false; being dead is not enough.
    static int Released(const std::vector<Units::Unit*>& units) {
        return static_cast<int>(
            std::count_if(units.begin(), units.end(), [](auto* unit) { return !unit->IsInit(); }));
    }

private:
    // Copies the list into plain pointers. A caller can then kill units while walking the copy,
    // and can still ask about them after the ship has dropped them.
    static std::vector<Units::Unit*> Listed(const std::vector<Engine::Ref<Units::Unit>>& units) {
        std::vector<Units::Unit*> listed;
        for (const auto& unit : units) {
            listed.push_back(unit.Get());
        }
        return listed;
    }
};

TEST_F(DeadUnits, AWinnerWithNoBattleLeftReleasesItsDeadAndTheLoserKeepsItsOwn) {
    Engine::Random::InitState(9);
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true, 3);
    // At 2.1 units the ships lie just over one tile spacing apart.
    Core::Ship& enemy = Fighter("Enemy", Vector3(2.1f, 0.0f, 0.0f), false, 2);
    Touch(player, enemy);
    Kill({Living(player).front()});
    // Taken before the battle ends, as the winner's list of dead is emptied then. Of the crew of
    // three, one has fallen and two survive.
    const std::vector<Units::Unit*> fallen = Dead(player);
    const std::vector<Units::Unit*> survivors = Living(player);
    const std::vector<Units::Unit*> beaten = Living(enemy);
    Engine::LogCapture log;

    Kill(beaten);
    Steps(2);

    EXPECT_TRUE(Dead(player).empty());
    EXPECT_EQ(Released(fallen), 1);
    EXPECT_EQ(Released(survivors), 0);
    EXPECT_FALSE(enemy.isEnable);
    EXPECT_EQ(Dead(enemy), beaten);
    EXPECT_EQ(Released(beaten), 2);  // by the beaten ship switching off
    // One line for each ship: 0 for the winner, whose list has been cleared, and 2 for the loser,
    // which keeps its own.
    EXPECT_EQ(log.Count("Dead units: 0"), 1);
    EXPECT_EQ(log.Count("Dead units: 2"), 1);
}

// The second enemy's single unit stays alive, so beating the first ship does not end the player's
// fighting and the fallen unit must stay with the crew.
TEST_F(DeadUnits, AWinnerStillFightingAnotherShipKeepsItsDead) {
    Engine::Random::InitState(9);
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true, 3);
    Core::Ship& first = Fighter("First", Vector3(2.1f, 0.0f, 0.0f), false, 2);
    Core::Ship& second = Fighter("Second", Vector3(-2.1f, 0.0f, 0.0f), false, 1);
    Touch(player, first);
    Touch(player, second);
    Kill({Living(player).front()});
    const std::vector<Units::Unit*> fallen = Dead(player);
    Engine::LogCapture log;

    Kill(Living(first));
    Steps(2);

    EXPECT_FALSE(first.isEnable);
    EXPECT_EQ(Dead(player), fallen);
    EXPECT_EQ(Released(fallen), 0);
    EXPECT_EQ(log.Count("Dead units: 1"), 1);
    EXPECT_EQ(log.Count("Dead units: 2"), 1);
}

// Switching off a ship that never fought releases everyone aboard: one dead and two living out of
// three.
TEST_F(DeadUnits, ASwitchedOffShipReleasesItsDeadAndItsLiving) {
    Engine::Random::InitState(9);
    // Released before the statistics kill the living on switching off.
    Core::Ship& ship =
        MakeShip({Saved<Units::UnitSystem>(), Saved<World::DeadUnitSystem>(), Saved<Battle::CountStats>()});
    MakeRaft("deck", Vector3(0.0f), &ship);
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        MakeInfantry(10.0f, 1.0f).TryConnectTo(Crew(ship), *ship.Rafts.front(), false);
    }
    Kill({Living(ship).front()});
    const std::vector<Units::Unit*> dead = Dead(ship);
    const std::vector<Units::Unit*> living = Living(ship);

    ship.Disable();

    EXPECT_EQ(Released(dead), 1);
    EXPECT_EQ(Released(living), 2);
}

// Puts sinking, breakup, crew release and death event on one beaten ship, to show that they do not
// get in one another's way.
TEST_F(DeadUnits, ABeatenShipWithEveryFateSystemSinksBreaksUpLetsItsCrewGoAndAnnouncesItsDeath) {
    Engine::Random::InitState(12);
    World::ExplosivePool& pool = Pool();
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true, 2);
    // Eight rafts instead of one, so that the breakup can leave some adrift and hide others.
    Core::Ship& enemy = Fighter("Enemy", Vector3(2.1f, 0.0f, 0.0f), false, 2, 8,
                                {Saved<SinkSystem>(), Saved<DisablingSystem>()});
    GameObject& holder = GameObject::Create("announcer");
    holder.GetTransform().SetParent(&enemy.GetTransform());
    auto& death = holder.AddComponent<World::DeathEventSystem>();
    // Shorter than the 2.7 seconds of sinking, so the event must have been raised by the time the
    // hull is down.
    death._delay = 2.0f;
    int announced = 0;
    death.OnDeathEvent.Add([&] { ++announced; });
    // Gives the death event, added after the ship was built, a frame to join it before the battle.
    Frames(1);
    Touch(player, enemy);
    const std::vector<Units::Unit*> crew = Living(enemy);

    Kill(crew);
    Steps(2);
    ASSERT_FALSE(enemy.isEnable);
    // The winner must be free to sail again: neither its own movement nor the global lock may stay
    // held after the battle.
    EXPECT_TRUE(Movement(player).Enable());
    EXPECT_FALSE(Core::MovementSystem::GlobalLock);
    EXPECT_EQ(Released(crew), 2);
    std::vector<Core::Raft*> adrift;
    for (const auto& raft : enemy.Rafts) {
        if (raft->GetGameObject().ActiveSelf()) {
            adrift.push_back(raft.Get());
        }
    }
    EXPECT_FALSE(adrift.empty());
    EXPECT_LT(adrift.size(), enemy.Rafts.size());

    const double sunkAfter = SecondsUntil([&] { return !enemy.GetSystem<SinkSystem>().IsInit(); });
    // Three frames of tolerance instead of two, as the two steps run since the kill are not in the
    // count.
    EXPECT_NEAR(sunkAfter, 2.7, 3 * kFrame);
    EXPECT_EQ(announced, 1);
    EXPECT_GT(pool.LastCall(), 0);
    for (const Core::Raft* raft : adrift) {
        EXPECT_EQ(raft->GetTransform().Parent(), nullptr);
        // Afloat while the hull went down; broken off after the hull's first frame of sinking.
        EXPECT_NEAR(raft->WorldPosition().y, 0.0f, 0.05f);
    }
}

// Adds nothing to its base; it gives the tests below a suite name of their own.
class DeathEvent : public ShipFate {};

TEST_F(DeathEvent, ADeathEventDestroyedBeforeItsShipLeavesTheShip) {
    Core::Ship& ship = MakeShip({Saved<Tests::FateProbe>()}, Vector3(0.0f), "doomed");
    GameObject& holder = GameObject::Create("holder");
    holder.GetTransform().SetParent(&ship.GetTransform());
    holder.AddComponent<World::DeathEventSystem>();
    Frames(1);
    ASSERT_TRUE(ship.HasSystem<World::DeathEventSystem>());

    // The holder goes while the ship lives on. The ship must drop the system, or disabling it
    // would call into a destroyed object.
    GameObject::Destroy(&holder);
    Frames(1);

    EXPECT_FALSE(ship.HasSystem<World::DeathEventSystem>());
    Tests::Journal().clear();
    ship.Disable();
    EXPECT_EQ(Tests::Journal(), std::vector<std::string>{"Fate.DisableShip"});
}

// The component must find its ship from the ship's own object as well as from a child, so both
// places are tried.
TEST_F(DeathEvent, TheEventIsRaisedItsDelayAfterTheShipWasDisabled) {
    for (const bool onChild : {false, true}) {
        SCOPED_TRACE(onChild ? "below the ship" : "on the ship's object");
        Core::Ship& ship = MakeShip({}, Vector3(0.0f), "doomed");
        GameObject* holder = &ship.GetGameObject();
        if (onChild) {
            holder = &GameObject::Create("holder");
            holder->GetTransform().SetParent(&ship.GetTransform());
        }
        auto& death = holder->AddComponent<World::DeathEventSystem>();
        death._delay = 2.0f;
        std::vector<double> raisedAt;
        // Keeping the time of each call checks both how often the event came and when.
        death.OnDeathEvent.Add([&] { raisedAt.push_back(Engine::Time::Elapsed()); });
        Frames(1);
        ASSERT_TRUE(ship.HasSystem<World::DeathEventSystem>());
        EXPECT_TRUE(death.IsInit());

        const double disabledAt = Engine::Time::Elapsed();
        ship.Disable();
        // The division is cut down to whole frames, so this stops at about 1.9 seconds, short of
        // the delay of 2. The next 0.2 seconds carry the clock past it.
        Frames(static_cast<int>(1.9 / kFrame));
        EXPECT_TRUE(raisedAt.empty());
        Frames(static_cast<int>(0.2 / kFrame));

        ASSERT_EQ(raisedAt.size(), 1u);
        EXPECT_NEAR(raisedAt[0] - disabledAt, 2.0, kFrame);
        // The handler refers to `raisedAt`, which ends with this round, so the ship is destroyed
        // before that.
        GameObject::Destroy(&ship.GetGameObject());
        Frames(1);
    }
}

// A death event with no ship above it stays uninitialised and logs an error instead of throwing.
TEST_F(DeathEvent, WithoutAShipAboveItNothingJoinsAndTheLogSaysWhy) {
    Engine::LogCapture log;
    auto& death = GameObject::Create("stray").AddComponent<World::DeathEventSystem>();
    Frames(1);

    EXPECT_FALSE(death.IsInit());
    EXPECT_TRUE(log.Contains("found no Ship", Engine::LogKind::Error));
}

}  // namespace
