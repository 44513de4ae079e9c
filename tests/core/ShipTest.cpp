/*
 * Checks a ship's own behaviour: collecting rafts on its first frame, switching on and off,
 * deciding where a raft touch goes, finding room on its rafts and raising the fight offer. Tests
 * build ships from saved system records, run frames or physics steps, then read the ship's state
 * and the journal that the probe systems write to. Touch and room tests run one frame first,
 * because that frame sets up the rafts. The fight offer depends on static flags of the SDK
 * manager, which are set directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/physics/Collider.h"
#include "game/core/ConnectSystem.h"
#include "game/publisher/TumoSDKManager.h"
#include "tests/core/ShipKit.h"

namespace Core = Voral::Core;
using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogKind;
using Engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;
using Tests::FateProbe;
using Tests::Journal;
using Tests::NewRaftProbe;
using Tests::PlacableProbe;
using Tests::Saved;
using Tests::ShipTouchProbe;
using Tests::ThrownMessage;
using Tests::UpdateProbe;

namespace {

// Inside this fixture the plain name Ship means the fixture itself, so the class under test has to
// be written Core::Ship.
class Ship : public Tests::ShipWorld {
protected:
    // What a raft's side reports when it touches `other`'s deck.
    static void Touches(Core::Raft& raft, const char* side, Core::Raft& other) {
        // The trigger handler is called directly, so the two rafts need not overlap and no physics
        // step has to run.
        Side(raft, side).OnTriggerEnter(*other.GetComponent<Engine::Collider>());
    }

    // Raft names of a ship's list.
    static std::vector<std::string> RaftNames(const Core::Ship& ship) {
        std::vector<std::string> names;
        for (const auto& raft : ship.Rafts) {
            // A destroyed raft that is still listed shows up as "(gone)" instead of being
            // dereferenced, so a stale entry fails the comparison with a readable name.
            names.push_back(raft ? raft->GetGameObject().Name() : "(gone)");
        }
        return names;
    }
};

TEST_F(Ship, OnItsFirstFrameCollectsItsActiveRaftsSetsThemUpAndGoesLive) {
    Core::Ship& ship = MakeShip();
    // The four rafts cover the cases of the collecting step: listed and a child, listed but
    // destroyed, a child that is not listed, and an inactive child. The first must not be entered
    // twice, and the third is appended after it.
    Core::Raft& listed = MakeRaft("listed", {2.0f, 0.0f, 0.0f}, &ship);
    Core::Raft& gone = MakeRaft("gone", {4.0f, 0.0f, 0.0f});
    MakeRaft("found", {0.0f, 0.0f, 0.0f}, &ship);
    MakeRaft("hidden", {0.0f, 0.0f, 2.0f}, &ship).GetGameObject().SetActive(false);
    ship.Rafts = {&gone, &listed};
    // The ship's first frame waits until it is active, after the listed raft has gone.
    ship.GetGameObject().SetActive(false);
    Engine::Object::Destroy(&gone.GetGameObject());
    Frames(1);
    EXPECT_FALSE(ship.isEnable);

    ship.GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_THAT(RaftNames(ship), ElementsAre("listed", "found"));
    for (const auto& raft : ship.Rafts) {
        EXPECT_TRUE(raft->IsInit());
        // The two rafts lie side by side at x = 0 and x = 2, yet their facing sides are live too:
        // this first setup does not close sides between neighbours.
        EXPECT_THAT(LiveSides(*raft), ElementsAre("Front", "Right", "Back", "Left"));
    }
    EXPECT_TRUE(ship.isEnable);
    EXPECT_EQ(ship.count, 2);
    // After the first frame countChange stands one above count, here 3 against 2 rafts.
    EXPECT_EQ(ship.countChange, 3);
}

TEST_F(Ship, WithoutAConnectActionItsFirstFrameFailsAndLeavesItOff) {
    Core::Ship& ship = MakeShip();
    // The missing action is noticed on the first frame and not here. The failure arrives as a
    // logged error, so Frames returns normally and the ship is simply left off.
    ship.OnRaftConnect = nullptr;
    LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains("No action on raft connect", LogKind::Error));
    EXPECT_FALSE(ship.isEnable);
}

TEST_F(Ship, UpdatesNoSystemWhileSwitchedOffOrWhileItsObjectIsInactive) {
    Core::Ship& ship = MakeShip({Saved<UpdateProbe<'A'>>()});
    Steps(1);
    ship.isEnable = false;
    Steps(2);
    // The switch is turned back on so that the inactive object alone has to hold back the next two
    // steps. Of five steps in total, just the first one reaches the probe.
    ship.isEnable = true;
    ship.GetGameObject().SetActive(false);
    Steps(2);
    EXPECT_THAT(Journal(), ElementsAre("A.Init", "A.Update"));
}

TEST_F(Ship, DisablingTwiceTellsItsSystemsAndRaisesOnShipDisableOnce) {
    Core::Ship& ship = MakeShip({Saved<FateProbe>()});
    int raised = 0;
    ship.OnShipDisable.Add([&] { ++raised; });
    Frames(1);
    // The first frame has already switched the ship on, so this call changes nothing, and the
    // journal therefore starts with the disabling. Repeated calls in the same state reach neither
    // the systems nor OnShipDisable.
    ship.Enable();
    ship.Disable();
    ship.Disable();
    EXPECT_FALSE(ship.isEnable);
    EXPECT_EQ(raised, 1);
    ship.Enable();
    ship.Enable();
    EXPECT_TRUE(ship.isEnable);
    EXPECT_THAT(Journal(), ElementsAre("Fate.DisableShip", "Fate.EnableShip"));
    EXPECT_EQ(raised, 1);
}

TEST_F(Ship, WithoutSystemsToTellSwitchingFailsOnlyAfterTheSwitch) {
    Core::Ship& ship = MakeShip();
    bool raised = false;
    ship.OnShipDisable.Add([&] { raised = true; });
    Frames(1);
    // Looking up the systems to tell throws when there are none, but the flag has changed by then.
    // OnShipDisable comes after the telling, so it is not raised. The odd wording is the literal
    // text of the plural lookup.
    EXPECT_EQ(ThrownMessage([&] { ship.Disable(); }), "Now such systems in ship");
    EXPECT_FALSE(ship.isEnable);
    EXPECT_FALSE(raised);
    EXPECT_EQ(ThrownMessage([&] { ship.Enable(); }), "Now such systems in ship");
    EXPECT_TRUE(ship.isEnable);
}

TEST_F(Ship, ARaftTouchingALooseRaftBoltsItOnAndOneOfAnotherShipGoesToTheShipTouchSystems) {
    Core::Ship& ship =
        MakeShip({Saved<Core::ConnectSystem>(), Saved<NewRaftProbe>(), Saved<ShipTouchProbe>()});
    Core::Raft& deck = MakeRaft("deck", {0.0f, 0.0f, 0.0f}, &ship);
    Core::Raft& loose = MakeRaft("loose", {0.3f, 0.0f, 2.1f});
    Core::Ship& enemy = MakeShip({}, {0.0f, 0.0f, 10.0f}, "enemy");
    Core::Raft& enemyDeck = MakeRaft("enemyDeck", {0.0f, 0.0f, 0.0f}, &enemy);
    Frames(1);

    // A raft that belongs to no ship goes to the connect system, which lists it, sets it up and
    // has it announced to the new-raft systems.
    Touches(deck, "Front", loose);
    EXPECT_TRUE(loose.IsInit());
    EXPECT_THAT(RaftNames(ship), ElementsAre("deck", "loose"));
    // This raft already belongs to the enemy, so it is reported as a ship touch and stays out of
    // this ship's list.
    Touches(deck, "Back", enemyDeck);
    EXPECT_THAT(Journal(), ElementsAre("NewRaft(deck,loose)", "ShipTouch(deck,enemyDeck)"));
}

TEST_F(Ship, TouchesWithAnotherShipsRaftAreIgnoredWithoutShipTouchSystems) {
    Core::Ship& ship = MakeShip({Saved<Core::ConnectSystem>()});
    Core::Raft& deck = MakeRaft("deck", {0.0f, 0.0f, 0.0f}, &ship);
    Core::Ship& enemy = MakeShip({}, {0.0f, 0.0f, 10.0f}, "enemy");
    Core::Raft& enemyDeck = MakeRaft("enemyDeck", {0.0f, 0.0f, 0.0f}, &enemy);
    Frames(1);
    LogCapture log;
    // Having no ship-touch system is a normal case, unlike a missing connect system: the touch
    // must neither throw nor log an error.
    Touches(deck, "Back", enemyDeck);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_THAT(RaftNames(ship), ElementsAre("deck"));
}

TEST_F(Ship, WithoutAConnectSystemItFailsOnItsFirstLooseRaft) {
    Core::Ship& ship = MakeShip();
    Core::Raft& deck = MakeRaft("deck", {0.0f, 0.0f, 0.0f}, &ship);
    Core::Raft& loose = MakeRaft("loose", {0.0f, 0.0f, 2.0f});
    Frames(1);
    EXPECT_EQ(ThrownMessage([&] { Touches(deck, "Front", loose); }), "No such system in ship");
    // The lookup fails before the raft is set up, so it stays loose and is not left half joined.
    EXPECT_FALSE(loose.IsInit());
}

TEST_F(Ship, HasPlaceAnswersTheFirstRaftWithEnoughEmptyContainers) {
    Core::Ship& ship = MakeShip();
    Core::Raft& first = MakeRaft("first", {0.0f, 0.0f, 0.0f}, &ship);
    Core::Raft& second = MakeRaft("second", {2.0f, 0.0f, 0.0f}, &ship);
    Frames(1);
    // Four go on the first raft and four on the second, which fills both. The vector gets its full
    // size at once, so the probes do not move while they are placed.
    std::vector<PlacableProbe> crew(8);
    for (std::size_t i = 0; i < crew.size(); ++i) {
        (i < 4 ? first : second).PlaceOnRaft(crew[i]);
    }
    // It starts as a real raft to prove that a failed search overwrites it with null.
    Core::Raft* found = &first;
    EXPECT_FALSE(ship.HasPlace(1, found));
    EXPECT_EQ(found, nullptr);

    // Index 6 is one of the four on the second raft, so one container there becomes empty: enough
    // for a request of 1, but not for 2.
    crew[6].SetCurrentContainer(nullptr);
    EXPECT_TRUE(ship.HasPlace(1, found));
    EXPECT_EQ(found, &second);
    EXPECT_FALSE(ship.HasPlace(2, found));
}

TEST_F(Ship, WhileTheIdleClockRunsWithoutABridgeTheFightOfferStaysOff) {
    MakeShip();
    Orix::TumoSDKManager::isStart = true;
    Orix::TumoSDKManager::isFightPanelCanShow = false;
    Frames(3);
    EXPECT_FALSE(Orix::TumoSDKManager::isFightPanelCanShow);
}

// The bridge's own tick and every live ship advance the same idle clock; the ship raises the
// offer once the bridge answers that it is due.
TEST_F(Ship, WhileTheIdleClockRunsTheShipRaisesTheFightOfferWhenTheBridgeSaysItIsDue) {
    MakeShip();
    GameObject::Create("TumoSDKManager").AddComponent<Orix::TumoSDKManager>();
    Orix::TumoSDKManager::isStart = true;
    Orix::TumoSDKManager::isCanShow = true;
    Orix::TumoSDKManager::isFightPanelCanShow = false;
    // After 10 seconds the offer is not yet due, after 20 it is. Both the bridge and the ship
    // advance the clock, so a change to either tick moves this moment.
    app.RunSeconds(10.0);
    EXPECT_FALSE(Orix::TumoSDKManager::isFightPanelCanShow);
    app.RunSeconds(10.0);
    EXPECT_TRUE(Orix::TumoSDKManager::isFightPanelCanShow);
    // These flags are static and would carry over into later tests.
    Orix::TumoSDKManager::isStart = false;
    Orix::TumoSDKManager::isCanShow = false;
    Orix::TumoSDKManager::isFightPanelCanShow = false;
}

TEST_F(Ship, WorldPositionIsItsRootObjects) {
    Core::Ship& ship = MakeShip({}, {3.0f, 0.0f, -4.0f});
    EXPECT_EQ(ship.WorldPosition(), Vector3(3.0f, 0.0f, -4.0f));
}

}  // namespace
