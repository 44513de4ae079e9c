/*
 * Follows a raft tile through its life. Init makes the active sides live, a touch on a live side
 * travels through the side to the raft's collide handler, and Disable or Inactivate takes the raft
 * out of service and drops that handler. The fixture's handler writes each touch into a list, so
 * after either call a touch shows up as a logged error or not at all. Further tests cover the
 * deck's containers, where container and occupant must agree about each other, and the layout of
 * the template tile, whose side order Front, Right, Back, Left decides ties and list order
 * elsewhere.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/log/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Container.h"
#include "game/core/GameLayers.h"
#include "tests/core/ShipKit.h"

namespace Core = Voral::Core;
using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogKind;
using Engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;
using Tests::PlacableProbe;
using Tests::ThrownMessage;

namespace {

// Within this fixture the plain name Raft means the test class, so the game's type has to be
// written Core::Raft.
class Raft : public Tests::ShipWorld {
protected:
    // Tiles are 2 wide, so with centres 2 apart along z the two decks meet edge to edge at z = 1.
    // Neither is set up here; each test decides when to call Init.
    Raft() : raft(MakeRaft("raft", {0.0f, 0.0f, 0.0f})), other(MakeRaft("other", {0.0f, 0.0f, 2.0f})) {
        raft.OnRaftCollide = [this](Core::Raft& self, Core::Raft& touched) {
            reports.push_back(self.GetGameObject().Name() + "->" + touched.GetGameObject().Name());
        };
    }

    static Engine::Collider& Deck(Core::Raft& tile) { return *tile.GetComponent<Engine::Collider>(); }
    // Calls the trigger callback directly instead of moving bodies, so it reaches a side even when
    // that side's collider is disabled. A side that ignores such a touch does so by its own state.
    void Touch(const char* side, Engine::Collider& collider) { Side(raft, side).OnTriggerEnter(collider); }
    static bool AllSideObjectsActive(Core::Raft& tile) {
        for (Core::RaftSide* side : tile.Sides()) {
            if (!side->GetGameObject().ActiveSelf()) {
                return false;
            }
        }
        return true;
    }
    // Occupies the containers marked true.
    static void Fill(Core::Raft& tile, std::array<bool, 4> occupied, std::vector<PlacableProbe>& crew) {
        // The vector gets its full size before any probe is placed and does not grow afterwards,
        // because containers and probes refer to each other and a reallocation would move the
        // probes.
        crew = std::vector<PlacableProbe>(4);
        for (std::size_t i = 0; i < 4; ++i) {
            if (occupied[i]) {
                tile.Containers()[i].TryPlaceTo(crew[i], tile.Position());
            }
        }
    }

    Core::Raft& raft;
    Core::Raft& other;
    std::vector<std::string> reports;
};

TEST_F(Raft, InitBringsItsActiveSidesToLifeOnceAndLeavesInactiveSidesAlone) {
    Side(raft, "Left").GetGameObject().SetActive(false);
    raft.Init();
    EXPECT_TRUE(raft.IsInit());
    EXPECT_THAT(LiveSides(raft), ElementsAre("Front", "Right", "Back"));
    EXPECT_TRUE(Side(raft, "Front").SideCollider()->Enabled());
    EXPECT_FALSE(Side(raft, "Left").GetGameObject().ActiveSelf());

    // Disabling a side also switches its object off, so the second Init passes over it just as it
    // passes over Left. Init therefore does not bring back an edge that was taken out of use.
    Side(raft, "Front").Disable();
    raft.Init();
    EXPECT_THAT(LiveSides(raft), ElementsAre("Right", "Back"));
}

TEST_F(Raft, ALiveSideReportsATouchingRaftAndNothingElse) {
    Side(raft, "Left").GetGameObject().SetActive(false);
    raft.Init();
    GameObject& buoy = GameObject::Create("buoy");
    Engine::Collider& untagged = buoy.AddComponent<Engine::BoxCollider>();

    Touch("Front", Deck(other));
    Touch("Left", Deck(other));  // never brought to life
    Touch("Right", untagged);
    Touch("Back", Deck(raft));  // its own deck
    EXPECT_THAT(reports, ElementsAre("raft->other"));
}

TEST_F(Raft, ATouchWithARaftTaggedColliderThatIsNoRaftFailsWithOtherRaftIsNull) {
    raft.Init();
    GameObject& fake = GameObject::Create("fake");
    // The tag gets this collider past the check that quietly ignored the untagged buoy. With no
    // Raft component behind it, the touch is an error and not something to skip.
    fake.SetTag(Core::GameLayers::RaftTag);
    Engine::Collider& collider = fake.AddComponent<Engine::BoxCollider>();
    EXPECT_EQ(ThrownMessage([&] { Touch("Front", collider); }), "Other raft is null");
}

TEST_F(Raft, ASideOrARaftStillAtItsDefaultReportFailsOrLogs) {
    Core::RaftSide& side = Side(other, "Front");
    // The two defaults differ. A side that no raft has set up throws, while a side set up by Init
    // passes the touch on to its raft, whose own default handler logs an error and returns.
    EXPECT_EQ(ThrownMessage([&] { side.OnConnectingRaft(Vector3(0.0f), side, &raft); }),
              "Raft side was not set action on trigger");

    other.Init();
    LogCapture log;
    Side(other, "Back").OnTriggerEnter(Deck(raft));
    EXPECT_TRUE(log.Contains("Raft was not init or not set action on collide", LogKind::Error));
}

TEST_F(Raft, DisableTakesDownEverySideShowsItsEffectsAndForgetsTheShipsHandler) {
    // The effect is a child of a side that Disable switches off, so it would not be seen in the
    // scene. The check below reads ActiveSelf, the object's own flag, which does not depend on the
    // parent.
    GameObject& spark = GameObject::Create("spark", &Side(raft, "Front").GetTransform());
    Side(raft, "Front").SetSideFx({&spark});
    raft.Init();
    raft.Disable();
    EXPECT_FALSE(raft.IsInit());
    EXPECT_THAT(LiveSides(raft), IsEmpty());
    EXPECT_FALSE(Side(raft, "Front").GetGameObject().ActiveSelf());
    EXPECT_FALSE(Side(raft, "Front").SideCollider()->Enabled());
    EXPECT_TRUE(spark.ActiveSelf());
    EXPECT_EQ(ThrownMessage(
                  [&] { Side(raft, "Front").OnConnectingRaft(Vector3(0.0f), Side(raft, "Front"), &other); }),
              "Raft side was not set action on trigger");
    LogCapture log;
    // The handler is called directly because every side is down by now and would not pass a touch
    // on. The fixture's recorder has been replaced by the default that logs.
    raft.OnRaftCollide(raft, other);
    EXPECT_TRUE(log.Contains("Raft was not init or not set action on collide", LogKind::Error));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Raft, InactivatedWithResetItIsLooseWithEverySideShownButNotLive) {
    Side(raft, "Right").Disable();  // as if a neighbour had been bolted there
    raft.Init();
    // Reset undoes the earlier Disable of Right: its object is shown again like the others. Being
    // shown is not being live, so the colliders stay off until the next Init.
    raft.Inactivate(true);
    EXPECT_FALSE(raft.IsInit());
    EXPECT_TRUE(AllSideObjectsActive(raft));
    EXPECT_THAT(LiveSides(raft), IsEmpty());
    for (Core::RaftSide* side : raft.Sides()) {
        EXPECT_FALSE(side->SideCollider()->Enabled());
    }
    Touch("Front", Deck(other));
    EXPECT_THAT(reports, IsEmpty());

    raft.Init();  // set up again by the next ship, every edge available
    EXPECT_THAT(LiveSides(raft), ElementsAre("Front", "Right", "Back", "Left"));
}

TEST_F(Raft, InactivatedWithoutResetItOnlyHidesTheSidesEffects) {
    GameObject& spark = GameObject::Create("spark");
    Side(raft, "Back").SetSideFx({&spark});
    raft.Init();
    raft.Inactivate(false);
    EXPECT_FALSE(raft.IsInit());
    EXPECT_FALSE(spark.ActiveSelf());
    EXPECT_THAT(LiveSides(raft), ElementsAre("Front", "Right", "Back", "Left"));
    // Its sides still report, and find the report of a loose raft.
    LogCapture log;
    // The sides are still live and still forward, but the raft's handler is back at its default.
    // The touch therefore ends in the log and not in the reports list.
    Touch("Front", Deck(other));
    EXPECT_TRUE(log.Contains("Raft was not init or not set action on collide", LogKind::Error));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Raft, ClosestRaftSideTakesTheNearestSideLiveOrNotAndTheEarlierOnATie) {
    Side(raft, "Front").Disable();
    EXPECT_EQ(&raft.ClosestRaftSide({0.0f, 0.0f, 5.0f}), &Side(raft, "Front"));
    EXPECT_EQ(&raft.ClosestRaftSide({-4.0f, 0.0f, 0.5f}), &Side(raft, "Left"));
    // Both points are ties in squared distance. From (3, 0, 3) Front at (0, 0, 1) and Right at (1,
    // 0, 0) are each 9 + 4 = 13 away, and Front comes first. From (3, 0, -3) Right and Back are
    // both at 13, and Right comes first.
    EXPECT_EQ(&raft.ClosestRaftSide({3.0f, 0.0f, 3.0f}), &Side(raft, "Front"));
    EXPECT_EQ(&raft.ClosestRaftSide({3.0f, 0.0f, -3.0f}), &Side(raft, "Right"));
    // Sides are where the raft's transform puts them.
    raft.GetTransform().SetRotation(Engine::Mathf::Euler(0.0f, 90.0f, 0.0f));
    // A quarter turn about y carries the local point (0, 0, 1) to (1, 0, 0), so Front now faces
    // along x.
    EXPECT_EQ(&raft.ClosestRaftSide({5.0f, 0.0f, 0.0f}), &Side(raft, "Front"));

    // A raft without sides has no nearest one to return by reference, so the call throws.
    Core::Raft& bare = GameObject::Create("bare").AddComponent<Core::Raft>();
    EXPECT_THROW(bare.ClosestRaftSide(Vector3(0.0f)), std::logic_error);
}

TEST_F(Raft, PlaceOnRaftWithOneEmptyContainerUsesItAndSendsTheOccupantToPositionPlusItsOffset) {
    Core::Ship& ship = MakeShip();
    Core::Raft& deck = MakeRaft("deck", {4.0f, 0.0f, 2.0f}, &ship);
    // Each position of the single gap is tried four times, since a random pick that could land on
    // an occupied container might get through one try by luck.
    for (std::size_t empty = 0; empty < 4; ++empty) {
        for (int draw = 0; draw < 4; ++draw) {  // whatever the random draw
            std::vector<PlacableProbe> crew;
            std::array<bool, 4> occupied{true, true, true, true};
            occupied[empty] = false;
            Fill(deck, occupied, crew);
            PlacableProbe newcomer;
            deck.PlaceOnRaft(newcomer);
            EXPECT_EQ(newcomer.CurrentContainer(), &deck.Containers()[empty]);
            EXPECT_EQ(deck.Containers()[empty].Placable(), &newcomer);
            ASSERT_EQ(newcomer.moves.size(), 1u);
            // The ship stands unrotated at the origin, so the deck's local position is also its
            // world position. With the first container empty the target is (4, 0, 2) + (-0.5, 0,
            // 0.5) = (3.5, 0, 2.5).
            EXPECT_EQ(newcomer.moves[0], Vector3(4.0f, 0.0f, 2.0f) + deck.Containers()[empty].Offeset);
            // Clearing the occupant's side also empties the container, so the next round starts
            // from a bare deck.
            newcomer.SetCurrentContainer(nullptr);
            for (PlacableProbe& member : crew) {
                member.SetCurrentContainer(nullptr);
            }
        }
    }
}

TEST_F(Raft, PlaceOnRaftOnAFullRaftFails) {
    std::vector<PlacableProbe> crew;
    Fill(raft, {true, true, true, true}, crew);
    PlacableProbe newcomer;
    EXPECT_EQ(ThrownMessage([&] { raft.PlaceOnRaft(newcomer); }), "You try add placable to full raft");
    // The failure comes before any change to the newcomer, which is left without a container.
    EXPECT_EQ(newcomer.CurrentContainer(), nullptr);
}

TEST_F(Raft, HasEnoughPlaceCountsTheEmptyContainersOfTheWholeDeck) {
    struct Case {
        std::array<bool, 4> occupied;
        int empty;
    };
    for (const Case& c : {Case{{true, true, true, true}, 0}, Case{{true, true, true, false}, 1},
                          Case{{false, true, true, false}, 2}, Case{{false, false, false, false}, 4}}) {
        Core::Raft& tile = MakeRaft("tile", {10.0f, 0.0f, 10.0f});
        std::vector<PlacableProbe> crew;
        Fill(tile, c.occupied, crew);
        // Asking for no places succeeds even on a full raft, so zero is no test for free space.
        // The limit is exact: with two empty containers, 2 passes and 3 fails.
        EXPECT_TRUE(tile.HasEnoughPlace(0));
        EXPECT_EQ(tile.HasEnoughPlace(1), tile.HasPlace());
        EXPECT_EQ(tile.HasPlace(), c.empty > 0);
        EXPECT_TRUE(tile.HasEnoughPlace(c.empty));
        EXPECT_FALSE(tile.HasEnoughPlace(c.empty + 1));
        Engine::Object::Destroy(&tile.GetGameObject());
    }
}

TEST(Container, AnOccupiedContainerRefusesAnotherOccupantAndMovingOnReleasesIt) {
    Core::Container first({0.5f, 0.0f, 0.5f});
    Core::Container second({-0.5f, 0.0f, 0.5f});
    PlacableProbe a;
    PlacableProbe b;
    ASSERT_TRUE(first.TryPlaceTo(a, {2.0f, 0.0f, 0.0f}));
    // A refusal has no side effects: the first occupant stays, and the second is neither sent
    // anywhere nor given a container.
    EXPECT_FALSE(first.TryPlaceTo(b, {2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(first.Placable(), &a);
    EXPECT_THAT(b.moves, IsEmpty());
    EXPECT_EQ(b.CurrentContainer(), nullptr);

    // Nothing releases the first container by hand; taking the second place does it. Each target
    // is the given position plus the container's offset, so x goes from 2 + 0.5 = 2.5 to 2 - 0.5 =
    // 1.5.
    ASSERT_TRUE(second.TryPlaceTo(a, {2.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_EQ(second.Placable(), &a);
    EXPECT_THAT(a.moves, ElementsAre(Vector3(2.5f, 0.0f, 0.5f), Vector3(1.5f, 0.0f, 0.5f)));
    a.SetCurrentContainer(nullptr);
    EXPECT_TRUE(second.IsEmpty());
}

// The tile the content makes.
class RaftTile : public Tests::ShipWorld {};

// The numbers fit together: the deck is 2 by 2, so its edge centres lie 1 from the middle, and the
// containers at 0.5 sit in the centres of its four quarters. Side triggers start disabled, and
// Init enables those of active sides.
TEST_F(RaftTile, IsATaggedDeckWithFourSidesAtItsEdgeCentresTheDefaultContainersAndItsMeshes) {
    Core::Raft& tile = MakeRaft("tile", {0.0f, 0.0f, 0.0f});
    GameObject& object = tile.GetGameObject();
    EXPECT_TRUE(object.CompareTag("Raft"));
    EXPECT_EQ(object.Layer(), Core::GameLayers::Raft);
    auto* deck = object.GetComponent<Engine::BoxCollider>();
    ASSERT_NE(deck, nullptr);
    EXPECT_FALSE(deck->IsTrigger());
    EXPECT_EQ(deck->Size().x, 2.0f);
    EXPECT_EQ(deck->Size().z, 2.0f);
    ASSERT_NE(tile.TileMesh, nullptr);
    EXPECT_EQ(tile.TileMesh->GetMesh()->Name(), "RaftTile");
    EXPECT_FALSE(tile.IsInit());

    std::vector<Vector3> offsets;
    for (Core::RaftSide* side : tile.Sides()) {
        offsets.push_back(side->LocalPosition);
        EXPECT_EQ(side->GetGameObject().Layer(), Core::GameLayers::RaftSide);
        EXPECT_TRUE(side->GetGameObject().ActiveSelf());
        ASSERT_NE(side->SideCollider(), nullptr);
        EXPECT_TRUE(side->SideCollider()->IsTrigger());
        EXPECT_FALSE(side->SideCollider()->Enabled());
        ASSERT_NE(side->SideMeshFilter, nullptr);
        EXPECT_EQ(side->SideMeshFilter->GetMesh()->Name(), "RaftRail");
        EXPECT_NE(side->SideMeshRenderer, nullptr);
    }
    EXPECT_THAT(offsets, ElementsAre(Vector3(0.0f, 0.0f, 1.0f), Vector3(1.0f, 0.0f, 0.0f),
                                     Vector3(0.0f, 0.0f, -1.0f), Vector3(-1.0f, 0.0f, 0.0f)));

    std::vector<Vector3> places;
    for (const Core::Container& container : tile.Containers()) {
        places.push_back(container.Offeset);
    }
    EXPECT_THAT(places, ElementsAre(Vector3(-0.5f, 0.0f, 0.5f), Vector3(0.5f, 0.0f, 0.5f),
                                    Vector3(-0.5f, 0.0f, -0.5f), Vector3(0.5f, 0.0f, -0.5f)));
}

// The visiting order matters to callers that pair the results by index, so both lists are compared
// with Sides() entry by entry.
TEST_F(RaftTile, BorderActionsVisitEachSidesRailInSideOrder) {
    Core::Raft& tile = MakeRaft("tile", {0.0f, 0.0f, 0.0f});
    std::vector<Engine::MeshFilter*> meshes;
    std::vector<Engine::MeshRenderer*> renderers;
    tile.ActionWithBorderMesh([&](Engine::MeshFilter* mesh) { meshes.push_back(mesh); });
    tile.ActionWithBorderRenderer([&](Engine::MeshRenderer* renderer) { renderers.push_back(renderer); });
    ASSERT_EQ(meshes.size(), 4u);
    ASSERT_EQ(renderers.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(meshes[i], tile.Sides()[i]->SideMeshFilter);
        EXPECT_EQ(renderers[i], tile.Sides()[i]->SideMeshRenderer);
    }
}

}  // namespace
