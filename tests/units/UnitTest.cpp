/*
 * Checks what units have in common: finding a place aboard, changing actions, dying, drifting home
 * when loose, and being counted or boarded as a starting crew. Most tests build a ship with
 * CrewShip, let units try to board and then look at both sides, the unit's own state and the
 * ship's lists and containers. A raft holds four units, a number that several expectations rest
 * on. The drift tests instead run single units in a sea of a chosen size. Static flags and sizes
 * are set inside the tests that depend on them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/units/HatCosmetic.h"
#include "game/units/ShipStats.h"
#include "game/units/StartUnitsToShip.h"
#include "game/units/UnitSystemToShip.h"
#include "tests/units/UnitKit.h"

namespace Core = Voral::Core;
namespace Units = Voral::Units;
using Engine::GameObject;
using Engine::Vector3;

namespace {

class UnitAboard : public Tests::UnitWorld {};

// Compares by identity: the raft has to hold this very unit, not an equal one.
bool Holds(Core::Raft& raft, const Units::Unit& unit) {
    const auto containers = raft.Containers();
    return std::any_of(containers.begin(), containers.end(),
                       [&](const Core::Container& container) { return container.Placable() == &unit; });
}

TEST_F(UnitAboard, TouchingAFullRaftOfAShipWithRoomElsewhereTeleportsToTheFirstRaftWithRoom) {
    // The rafts stand at x = 10, 12, 14 and 16, and the first two get filled. The unit waits at x
    // = 9, so ending at 14 can only come from a teleport.
    Core::Ship& ship = CrewShip(4, Vector3(10.0f, 0.0f, 0.0f));
    Frames(1);
    Fill(*ship.Rafts[0]);
    Fill(*ship.Rafts[1]);
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f, Vector3(9.0f, 0.0f, 0.5f));
    // Both flags start opposite to what boarding should leave behind, so that the change can be
    // seen.
    Orix::TumoSDKManager::isNoTouch = false;
    Orix::TumoSDKManager::isFightPanelCanShow = true;

    EXPECT_TRUE(unit.TryConnectTo(Crew(ship), *ship.Rafts[0], true));

    // r2 is the first in the ship's order with room, though r3 has room too.
    EXPECT_TRUE(Holds(*ship.Rafts[2], unit));
    EXPECT_FLOAT_EQ(unit.WorldPosition().x, ship.Rafts[2]->WorldPosition().x);
    EXPECT_FLOAT_EQ(unit.LocalPosition().y, 0.5f);
    EXPECT_EQ(unit.GetTransform().Parent(), &ship.GetTransform());
    EXPECT_TRUE(unit.IsInit());
    EXPECT_TRUE(unit.Enable);
    EXPECT_FALSE(unit.ContactVolume()->Enabled());
    EXPECT_TRUE(unit.UnitAnimator()->IsTriggerSet("Onboat"));
    EXPECT_THAT(Crew(ship).Units, testing::ElementsAre(Engine::Ref<Units::Unit>(&unit)));
    EXPECT_EQ(ship.GetSystem<Tests::ConnectHandlerProbe>().connects, 1);
    EXPECT_TRUE(Orix::TumoSDKManager::isNoTouch);
    EXPECT_FALSE(Orix::TumoSDKManager::isFightPanelCanShow);
}

TEST_F(UnitAboard, AShipWithNoRoomLeavesTheUnitInTheSeaWithFeedbackOnlyWhenAsked) {
    // Each pass builds its own ship and unit, so the probe counts from zero both times.
    for (const bool useSound : {true, false}) {
        Core::Ship& ship = CrewShip(2);
        Frames(1);
        Fill(*ship.Rafts[0]);
        Fill(*ship.Rafts[1]);
        Units::Infantry& unit = MakeInfantry(10.0f, 1.0f, Vector3(-3.0f, 0.0f, 0.0f));

        EXPECT_FALSE(unit.TryConnectTo(Crew(ship), *ship.Rafts[1], useSound));

        EXPECT_FALSE(unit.IsInit());
        EXPECT_EQ(unit.GetTransform().Parent(), nullptr);
        // Refusal leaves the unit untouched: still at its old place, without a parent and with its
        // contact volume on, so that it can be picked up later.
        EXPECT_FLOAT_EQ(unit.WorldPosition().x, -3.0f);
        EXPECT_TRUE(unit.ContactVolume()->Enabled());
        EXPECT_TRUE(Crew(ship).Units.empty());
        const auto& probe = ship.GetSystem<Tests::ConnectHandlerProbe>();
        EXPECT_EQ(probe.notConnects, useSound ? 1 : 0);
        EXPECT_EQ(probe.connects, 0);
    }
}

TEST_F(UnitAboard, ADisabledShipTakesNobodyAndTheUnitStaysLoose) {
    Core::Ship& ship = CrewShip(1);
    Frames(1);
    Crew(ship).DisableShip();
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f);

    // The call returns true although nobody boards, so the result alone does not prove that a unit
    // is aboard. IsInit and the crew list tell.
    EXPECT_TRUE(unit.TryConnectTo(Crew(ship), *ship.Rafts[0], true));
    EXPECT_FALSE(unit.IsInit());
    EXPECT_TRUE(Crew(ship).Units.empty());

    Crew(ship).EnableShip();
    EXPECT_TRUE(unit.TryConnectTo(Crew(ship), *ship.Rafts[0], true));
    EXPECT_TRUE(unit.IsInit());
}

TEST_F(UnitAboard, HealthOfExactlyZeroKillsAndTheDeadUnitMovesToTheDeadList) {
    Core::Ship& ship = CrewShip(1);
    Frames(1);
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f);
    unit.TryConnectTo(Crew(ship), *ship.Rafts[0], true);
    int deaths = 0;
    unit.OnDie.Add([&](Units::Unit&) { ++deaths; });

    // The death is handled inside this call: no frame runs before the checks on the container and
    // both lists.
    unit.SetHealty(0.0f);

    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(unit.Enable);
    EXPECT_EQ(unit.CurrentContainer(), nullptr);
    EXPECT_TRUE(ship.Rafts[0]->HasEnoughPlace(4));
    EXPECT_TRUE(Crew(ship).Units.empty());
    EXPECT_THAT(Crew(ship).DeadUnits, testing::ElementsAre(Engine::Ref<Units::Unit>(&unit)));
}

TEST_F(UnitAboard, SelectingTheCurrentActionAgainNeitherEndsNorRestartsIt) {
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f);
    int starts = 0;
    int ends = 0;
    // The four parts are the predicate, the step, the start and the end, in that order. The first
    // two stay empty here because no frame is run.
    const Units::UnitAction action{{}, {}, [&] { ++starts; }, [&] { ++ends; }};

    unit.SetCurrentAction(action);
    unit.SetCurrentAction(action);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);

    // Only a different action ends the current one.
    unit.SetCurrentAction(unit.IdleAction());
    EXPECT_EQ(ends, 1);
}

TEST_F(UnitAboard, AnActionWhosePredicateFailsGivesWayToIdle) {
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f);
    unit.Init();
    int steps = 0;
    bool mayGoOn = true;
    // With no start and no end given, the step count shows on its own how often the action ran.
    unit.SetCurrentAction(Units::UnitAction{[&] { return mayGoOn; }, [&] { ++steps; }, {}, {}});

    Frames(2);
    mayGoOn = false;
    Frames(2);

    // Two frames with the predicate true give two steps. The frame in which it turns false adds
    // none, so the predicate is asked before the step.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(unit.CurrentAction(), unit.IdleAction());
}

// Where the unit starts on x, whether it counts as belonging to a ship, and where one frame should
// leave it.
struct DriftCase {
    float x;
    bool aboard;
    float expectedX;
};

class LooseUnitDrift : public Tests::UnitWorld, public testing::WithParamInterface<DriftCase> {};

TEST_P(LooseUnitDrift, OnlyALooseUnitOutsideTheMarginDriftsHomeAtOneUnitPerSecond) {
    // Replaces the wide margin set by the fixture, whose destructor restores the original value.
    Units::Unit::MaxAreaSize = 20.0f;
    const DriftCase& drift = GetParam();
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f, Vector3(drift.x, 0.0f, 0.0f));
    if (drift.aboard) {
        // Dead but still counted to a ship.
        unit.Init();
        // Switched off but still initialised. It is the belonging to a ship that must stop the
        // drift, even at x = 25, outside the area.
        unit.Enable = false;
    }

    // One unit per second over 0.02 seconds is 0.02: a unit at 19.5 moves to 19.48, and one at
    // -19.01 to -18.99.
    app.RunFrames(1, 0.02);

    EXPECT_NEAR(unit.WorldPosition().x, drift.expectedX, 1e-5f);
    EXPECT_FLOAT_EQ(unit.WorldPosition().z, 0.0f);
}

// The margin is one unit wide: half a unit from the border is already in it, exactly one unit
// from the border is not yet.
INSTANTIATE_TEST_SUITE_P(
    Unit, LooseUnitDrift,
    testing::Values(DriftCase{20.0f - 0.5f, false, 20.0f - 0.5f - 0.02f},
                    DriftCase{20.0f - 1.0f + 0.01f, false, 20.0f - 1.0f + 0.01f - 0.02f},
                    DriftCase{-(20.0f - 1.0f + 0.01f), false, -(20.0f - 1.0f + 0.01f) + 0.02f},
                    DriftCase{20.0f - 1.0f, false, 20.0f - 1.0f},
                    DriftCase{20.0f - 1.5f, false, 20.0f - 1.5f}, DriftCase{25.0f, true, 25.0f}));

TEST_F(UnitAboard, AStaticUnitNeverDrifts) {
    Units::Unit::MaxAreaSize = 20.0f;
    // Ten units outside the area, where loose infantry would be drifting home.
    Units::StaticUnit& unit = MakeStaticUnit(Vector3(30.0f, 0.0f, 0.0f));
    Frames(3);
    EXPECT_FLOAT_EQ(unit.WorldPosition().x, 30.0f);
}

TEST_F(UnitAboard, ChoosingAHatHidesTheOthersButNeverTheFirst) {
    GameObject& model = GameObject::Create("model");
    auto& cosmetic = model.AddComponent<Units::HatCosmetic>();
    for (const char* name : {"A", "B", "C"}) {
        GameObject& hat = GameObject::Create(name, &model.GetTransform());
        cosmetic.hats.emplace_back(&hat);
    }

    // Of the three hats, index 1 gets hidden and index 2 stays on. Index 0 stays on as well,
    // though it was not chosen.
    cosmetic.SetHat(2);

    EXPECT_TRUE(cosmetic.hats[0]->ActiveSelf());
    EXPECT_FALSE(cosmetic.hats[1]->ActiveSelf());
    EXPECT_TRUE(cosmetic.hats[2]->ActiveSelf());
}

TEST_F(UnitAboard, ShipStatsCountRaftsAndLivingUnits) {
    Core::Ship& ship = CrewShip(6);
    Frames(1);
    for (int i = 0; i < 5; ++i) {
        // One unit for each of the first five rafts, so the sixth stays empty and still counts
        // towards the size.
        MakeInfantry(10.0f, 1.0f).TryConnectTo(Crew(ship), *ship.Rafts[static_cast<std::size_t>(i)], true);
    }
    Crew(ship).Units.back()->SetHealty(0.0f);

    int size = 0;
    int unitCount = 0;
    int influence = 0;
    // The results come back through the three arguments. Six rafts and four living units are
    // counted, and the influence of 10 equals their sum.
    ship.GetSystem<Units::ShipStats>().GetShipStats(size, unitCount, influence);

    EXPECT_EQ(size, 6);
    EXPECT_EQ(unitCount, 4);
    EXPECT_EQ(influence, 10);
}

TEST_F(UnitAboard, TheStartingCrewBoardsOnTheFirstFrameAndWhoFindsNoRoomIsDestroyed) {
    Core::Ship& ship = CrewShip(1);
    // Held by Ref, which turns empty when its object is destroyed; a plain pointer could not show
    // which unit is gone.
    std::vector<Engine::Ref<Units::Infantry>> crew;
    for (int i = 0; i < 5; ++i) {
        Units::Infantry& unit = MakeInfantry(10.0f, 1.0f);
        unit.GetTransform().SetParent(&ship.GetTransform());
        crew.emplace_back(&unit);
    }
    // Added after the units have become children of the ship, since the boarding on the first
    // frame looks for the crew there.
    ship.GetGameObject().AddComponent<Units::StartUnitsToShip>();

    Frames(2);

    // Five units compete for four containers, so one is left over and destroyed.
    EXPECT_EQ(Crew(ship).Units.size(), 4u);
    EXPECT_EQ(std::count_if(crew.begin(), crew.end(), [](const auto& unit) { return !unit; }), 1);
    EXPECT_FALSE(ship.Rafts[0]->HasPlace());
}

TEST_F(UnitAboard, AUnitAlreadyAboardIsNotBoardedAgainWithTheStartingCrew) {
    Core::Ship& ship = CrewShip(1);
    Units::Infantry& recruit = MakeInfantry(10.0f, 1.0f);
    // Boarding also makes the recruit a child of the ship, so the starting crew's search comes
    // across it as well as the crewman.
    ASSERT_TRUE(recruit.TryConnectTo(Crew(ship), *ship.Rafts[0], false));
    Units::Infantry& crewman = MakeInfantry(10.0f, 1.0f);
    crewman.GetTransform().SetParent(&ship.GetTransform());
    ship.GetGameObject().AddComponent<Units::StartUnitsToShip>();

    Frames(2);

    // The size alone would not show whether the recruit is listed twice, so its entries are
    // counted too.
    EXPECT_EQ(Crew(ship).Units.size(), 2u);
    EXPECT_EQ(
        std::count(Crew(ship).Units.begin(), Crew(ship).Units.end(), Engine::Ref<Units::Unit>(&recruit)), 1);
}

TEST_F(UnitAboard, AStartingCrewOnAShipWithoutRaftsIsAnError) {
    // Has a crew system but no raft, so there is no tile to offer the unit.
    Core::Ship& ship = MakeShip({Tests::Saved<Units::UnitSystem>()});
    auto& start = ship.GetGameObject().AddComponent<Units::StartUnitsToShip>();
    Units::Unit* unit = &MakeInfantry(10.0f, 1.0f);
    EXPECT_EQ(Tests::ThrownMessage([&] {
                  // The pointer and the count 1 form a view of one unit. The message has to match
                  // word for word.
                  start.AddToShipUnits({&unit, 1});
              }),
              "Try to add unit to empty ship");
}

TEST_F(UnitAboard, UnitSystemToShipGivesTheShipOneUnitSystem) {
    Core::Ship& ship = MakeShip();
    ship.GetGameObject().AddComponent<Units::UnitSystemToShip>();
    // The second component finds the system already there and must not add another.
    ship.GetGameObject().AddComponent<Units::UnitSystemToShip>();
    EXPECT_EQ(ship.Systems().size(), 1u);
    EXPECT_TRUE(ship.HasSystem<Units::UnitSystem>());
}

TEST_F(UnitAboard, ASwimmerTouchingAShipsDeckBoardsIt) {
    Core::Ship& ship = CrewShip(1);
    // The contact sphere has a radius of 0.5 and so reaches in to z = 0.7, enough to touch the
    // raft at the origin. Nothing calls TryConnectTo; the contact has to do it.
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f, Vector3(0.5f, 0.0f, 1.2f));
    Steps(2);
    EXPECT_TRUE(unit.IsInit());
    EXPECT_EQ(Crew(ship).Units.size(), 1u);
}

}  // namespace
