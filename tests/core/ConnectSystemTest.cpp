/*
 * Tests how ConnectSystem bolts loose rafts onto a ship: which cell a raft lands in, which side
 * triggers stay live, what is reported and how the new raft pops. Connections are started in three
 * ways: by RaftConnect, as when ships are assembled, by the ship's OnRaftConnect, or by physics
 * steps in which the triggers meet. Probe systems on the ship write events to a shared journal,
 * which tests clear after their set-up so that only the connection under test remains.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/log/LogCapture.h"
#include "engine/math/Mathf.h"
#include "game/core/ConnectSystem.h"
#include "tests/core/ShipKit.h"
#include "tests/support/VectorExpect.h"

namespace Core = Voral::Core;
using Engine::Vector3;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Tests::Journal;
using Tests::NewRaftProbe;
using Tests::Saved;
using Tests::ShipTouchProbe;

namespace {

// This file's tolerance for positions.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    Tests::ExpectNear(actual, expected, tolerance);
}

// A ship of one raft "a" at its centre, with the connection system and probes for new rafts and
// for touches with rafts of ships.
class ConnectSystem : public Tests::ShipWorld {
protected:
    // Members are initialised in the order they are declared: the raft needs the ship, and the
    // last reference is fetched from the ship, so that order must stay.
    ConnectSystem()
        : ship(MakeShip({Saved<Core::ConnectSystem>(), Saved<NewRaftProbe>(), Saved<ShipTouchProbe>()})),
          a(MakeRaft("a", {0.0f, 0.0f, 0.0f}, &ship)),
          connect(ship.GetSystem<Core::ConnectSystem>()) {}

    // Bolts a loose raft made at `world` onto `to`, the way the stage generator assembles ships.
    Core::Raft& Assemble(const std::string& name, Core::Raft& to, Vector3 world) {
        // Made without a ship, so the position is in the world; connecting then moves the raft
        // into its cell.
        Core::Raft& raft = MakeRaft(name, world);
        connect.RaftConnect(to, raft);
        return raft;
    }

    // In the order the rafts joined, which the tests rely on.
    std::vector<std::string> RaftNames() const {
        std::vector<std::string> names;
        for (const auto& raft : ship.Rafts) {
            names.push_back(raft->GetGameObject().Name());
        }
        return names;
    }

    Core::Ship& ship;
    Core::Raft& a;
    Core::ConnectSystem& connect;
};

TEST_F(ConnectSystem, ALooseRaftIsBoltedIntoTheCellBesideTheTouchedSideAndCatchesTheNextOne) {
    Frames(1);
    Core::Raft& b = MakeRaft("b", {0.4f, 0.0f, 2.3f});
    // Off its cell and turned by 30 degrees, so both the position and the rotation have to be
    // corrected.
    b.GetTransform().SetRotation(Engine::Mathf::Euler(0.0f, 30.0f, 0.0f));
    ship.OnRaftConnect(a, b);

    EXPECT_EQ(b.GetTransform().Parent(), &ship.GetTransform());
    EXPECT_EQ(b.Position(), Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(b.GetTransform().Rotation(), a.GetTransform().Rotation());
    EXPECT_TRUE(b.IsInit());
    EXPECT_THAT(RaftNames(), ElementsAre("a", "b"));
    EXPECT_THAT(LiveSides(a), ElementsAre("Right", "Back", "Left"));
    EXPECT_THAT(LiveSides(b), ElementsAre("Front", "Right", "Left"));
    EXPECT_THAT(Journal(), ElementsAre("NewRaft(a,b)"));

    // Its open edges report to the same ship.
    Core::Raft& c = MakeRaft("c", {-0.3f, 0.0f, 4.1f});
    // Reported by the raft that has just joined. Its own cell is at z = 2, so the next one ahead
    // is at z = 4.
    b.OnReciveRaftCollision(Vector3(0.0f), Side(b, "Front"), &c);
    EXPECT_EQ(c.Position(), Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_THAT(RaftNames(), ElementsAre("a", "b", "c"));
}

TEST_F(ConnectSystem, AShipAssembledBeforeItsFirstFrameHasOnlyItsOutwardSidesLive) {
    Core::Raft& right = Assemble("right", a, {2.3f, 0.0f, 0.1f});
    Core::Raft& front = Assemble("front", a, {0.2f, 0.0f, 1.9f});
    // Bolted only to "right", yet its cell (2, 0, 2) also borders "front". The sides between those
    // two must go dead as well, although they were never connected to each other.
    Core::Raft& corner = Assemble("corner", right, {2.0f, 0.0f, 2.6f});
    Frames(1);

    EXPECT_EQ(corner.Position(), Vector3(2.0f, 0.0f, 2.0f));
    EXPECT_THAT(LiveSides(a), ElementsAre("Back", "Left"));
    EXPECT_THAT(LiveSides(right), ElementsAre("Right", "Back"));
    EXPECT_THAT(LiveSides(front), ElementsAre("Front", "Left"));
    EXPECT_THAT(LiveSides(corner), ElementsAre("Front", "Right"));
    EXPECT_THAT(RaftNames(), ElementsAre("a", "right", "front", "corner"));
}

TEST_F(ConnectSystem, ALooseRaftTouchingTwoLiveSidesInOneStepIsConnectedOnce) {
    Core::Raft& c = Assemble("c", a, {2.0f, 0.0f, 0.0f});
    Frames(10);  // first frame and the pop over
    Journal().clear();

    // Halfway between the rafts at x = 0 and x = 2, so the front triggers of both touch it in the
    // same step.
    Core::Raft& b = MakeRaft("b", {1.0f, 0.0f, 2.1f});
    Steps(1);

    EXPECT_THAT(RaftNames(), ElementsAre("a", "c", "b"));
    // Which trigger reports first is left open, so either cell is right as long as the rest agrees
    // with it.
    EXPECT_THAT(b.Position(), AnyOf(Vector3(0.0f, 0.0f, 2.0f), Vector3(2.0f, 0.0f, 2.0f)));
    // The second report finds the raft set up: a touch with a raft of a ship.
    const bool viaA = b.Position().x == 0.0f;
    EXPECT_THAT(Journal(), viaA ? ElementsAre("NewRaft(a,b)", "ShipTouch(c,b)")
                                : ElementsAre("NewRaft(c,b)", "ShipTouch(a,b)"));
    // If "a" took the raft, it sits diagonally to "c", which has lost only its Left side to "a".
    // If "c" took it, its Front is covered too.
    const std::vector<std::string> liveOnC =
        viaA ? std::vector<std::string>{"Front", "Right", "Back"} : std::vector<std::string>{"Right", "Back"};
    EXPECT_EQ(LiveSides(c), liveOnC);
}

TEST_F(ConnectSystem, ARaftAgainstTheCornerOfTwoShipRaftsEndsWithTheFacingSidesDisabledOnAllThree) {
    Core::Raft& e = Assemble("e", a, {2.1f, 0.0f, 0.2f});
    Core::Raft& c = Assemble("c", e, {2.2f, 0.0f, 2.1f});
    Frames(10);
    ASSERT_EQ(c.Position(), Vector3(2.0f, 0.0f, 2.0f));
    ASSERT_THAT(LiveSides(e), ElementsAre("Right", "Back"));
    Journal().clear();

    // Three rafts already fill (0, 0), (2, 0) and (2, 2) in x and z, so this one closes the square
    // at (0, 2) and borders both "a" and "c".
    Core::Raft& b = MakeRaft("b", {0.1f, 0.0f, 2.1f});
    Steps(1);

    EXPECT_EQ(b.Position(), Vector3(0.0f, 0.0f, 2.0f));
    // Either neighbour may make the connection, but the journal must hold that one entry alone: no
    // touch with a ship's raft may follow it.
    EXPECT_THAT(Journal(), AnyOf(ElementsAre("NewRaft(a,b)"), ElementsAre("NewRaft(c,b)")));
    EXPECT_THAT(LiveSides(a), ElementsAre("Back", "Left"));
    EXPECT_THAT(LiveSides(c), ElementsAre("Front", "Right"));
    EXPECT_THAT(LiveSides(b), ElementsAre("Front", "Left"));
    // Diagonal to the new raft: untouched.
    EXPECT_THAT(LiveSides(e), ElementsAre("Right", "Back"));
}

TEST_F(ConnectSystem, TheNewRaftPopsAtOnePointTwoAndShrinksBackToExactlyItsSizeWithinAFewFrames) {
    Frames(1);
    Core::Raft& b = MakeRaft("b", {0.0f, 0.0f, 2.2f});
    ship.OnRaftConnect(a, b);
    // The first sample is taken right after the connection, before another frame can shrink the
    // raft further.
    std::vector<float> scales{b.GetTransform().LocalScale().x};
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        scales.push_back(b.GetTransform().LocalScale().x);
    }
    EXPECT_GT(scales.front(), 1.1f);
    EXPECT_LT(scales.front(), 1.2f);
    // It shrinks every frame until a frame finds it no longer above 1 and sets it to 1.
    const auto done = std::find(scales.begin(), scales.end(), 1.0f);
    ASSERT_NE(done, scales.end());
    EXPECT_TRUE(std::is_sorted(scales.begin(), done, std::greater<>()));
    // Once back at its size the raft must stay there.
    EXPECT_TRUE(std::all_of(done, scales.end(), [](float x) { return x == 1.0f; }));
    EXPECT_EQ(b.GetTransform().LocalScale(), Vector3(1.0f));
}

TEST_F(ConnectSystem, OnATurnedShipTheNewRaftStillLandsBesideTheSideThatTouchedIt) {
    ship.GetTransform().SetRotation(Engine::Mathf::Euler(0.0f, 90.0f, 0.0f));
    Frames(1);
    // The ship's front now faces the world's +x.
    Core::Raft& b = MakeRaft("b", {2.2f, 0.0f, 0.3f});
    ship.OnRaftConnect(a, b);
    // The cell is in the ship's frame: (0, 0, 2) there is (2, 0, 0) in the world after the quarter
    // turn. The turn brings rounding, hence a tolerance instead of equality.
    ExpectNear(b.Position(), {0.0f, 0.0f, 2.0f});
    ExpectNear(b.WorldPosition(), {2.0f, 0.0f, 0.0f});
    EXPECT_THAT(LiveSides(a), ElementsAre("Right", "Back", "Left"));
    EXPECT_THAT(LiveSides(b), ElementsAre("Front", "Right", "Left"));
}

TEST_F(ConnectSystem, ALooseRaftThatDriftsInTurnedLosesOnlyTheSideThatEndsUpFacingItsNeighbour) {
    Frames(1);
    Core::Raft& b = MakeRaft("b", {0.3f, 0.0f, 2.2f});
    // Turned like this, the raft's Right side faces the ship on arrival. Once it is aligned with
    // the ship its Back faces "a", so Back is the side that goes dead and Right stays live.
    b.GetTransform().SetRotation(Engine::Mathf::Euler(0.0f, 90.0f, 0.0f));
    ship.OnRaftConnect(a, b);
    ExpectNear(b.Position(), {0.0f, 0.0f, 2.0f});
    EXPECT_THAT(LiveSides(b), ElementsAre("Front", "Right", "Left"));
}

TEST_F(ConnectSystem, AShipWithNoSystemCaringForNewRaftsStillCompletesTheConnection) {
    // Carries the connection system without the probes, so nothing on this ship listens for new
    // rafts.
    Core::Ship& plain = MakeShip({Saved<Core::ConnectSystem>()}, {20.0f, 0.0f, 0.0f}, "plain");
    Core::Raft& deck = MakeRaft("deck", {0.0f, 0.0f, 0.0f}, &plain);
    Frames(1);
    // A loose raft is placed in world coordinates, while the deck's position above is relative to
    // its ship at x = 20. This one therefore lies just behind the deck and lands at z = -2.
    Core::Raft& b = MakeRaft("b", {20.0f, 0.0f, -2.1f});
    Engine::LogCapture log;
    plain.OnRaftConnect(deck, b);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_TRUE(b.IsInit());
    EXPECT_EQ(b.Position(), Vector3(0.0f, 0.0f, -2.0f));
    EXPECT_EQ(plain.Rafts.size(), 2u);
}

// Needs no ship, so it skips the fixture and creates only the application that game objects live
// in. A bare SystemConsumer is not a Ship, and adding the system to it must throw.
TEST(ConnectSystemOwner, OnlyAShipCanOwnTheConnectionSystem) {
    Engine::Application app;
    auto& consumer = Engine::GameObject::Create("consumer").AddComponent<Core::SystemConsumer>();
    EXPECT_THROW(consumer.AddSystem<Core::ConnectSystem>(), std::logic_error);
}

}  // namespace
