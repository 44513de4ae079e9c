/*
 * Runs small physics scenes step by step and checks which contact callbacks arrive, in which step
 * and on which side. Probes on the objects write each callback into one shared journal, and the
 * tests compare that journal with what the geometry predicts. Most scenes use a moving or resting
 * ship body whose tiles carry a trigger along the front edge, plus loose tiles without a body.
 * Other scenes cover solid landings, ignored layers, colliders switched off while touching, and
 * triggers leaving a tile by a small margin. Sizes, starting points and step counts are tied
 * together, so changing one means recalculating the others.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "tests/physics/ContactProbe.h"

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Tests::ContactProbe;

namespace {

constexpr int kShipLayer = 8;
constexpr int kLooseLayer = 9;
constexpr int kSideLayer = 10;

// A sea with ships made of 2 x 2 raft tiles. Ship decks sail through loose tiles (their layers do
// not collide), so what is seen is only what the tiles' edge triggers notice.
class Contacts : public testing::Test {
protected:
    // Members are built before this body runs, so the application already exists when the layer
    // matrix is changed.
    Contacts() { Physics::IgnoreLayerCollision(kShipLayer, kLooseLayer); }

    // Each frame lasts one fixed step, so `count` frames give `count` physics steps and positions
    // can be worked out in advance: a step is 0.02 s, or 0.1 units at 5 m/s.
    void Steps(int count) { app.RunFrames(count, Time::FixedDeltaTime()); }

    // A floating ship body: no gravity, held on the sea plane and upright.
    GameObject& MakeShip(Vector3 position) {
        GameObject& ship = GameObject::Create("ship");
        ship.GetTransform().SetPosition(position);
        auto& body = ship.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        // Travel along x and z stays free. With height and rotation frozen, tiles placed off
        // centre cannot tip the ship, and its edges keep the heights and directions the tests
        // calculate with.
        body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
        ship.AddComponent<ContactProbe>(journal, "ship");
        return ship;
    }

    // A tile with a solid deck and a trigger along its front (+z) edge, live or not. A loose tile
    // is a root; a ship's tile is a child of the ship.
    GameObject& MakeTile(const std::string& name, Vector3 position, GameObject* ship, bool liveFront) {
        GameObject& tile = GameObject::Create(name, ship != nullptr ? &ship->GetTransform() : nullptr);
        tile.SetTag("Raft");
        tile.SetLayer(ship != nullptr ? kShipLayer : kLooseLayer);
        tile.GetTransform().SetLocalPosition(position);
        tile.AddComponent<BoxCollider>().SetSize({2.0f, 0.5f, 2.0f});
        tile.AddComponent<ContactProbe>(journal, name);
        GameObject& front = GameObject::Create(name + "-front", &tile.GetTransform());
        front.SetLayer(kSideLayer);
        // The trigger covers 0.8 to 1.2 in front of the tile's centre and the deck ends at 1.0, so
        // it sticks out by 0.2. Its separate layer is not part of the pair ignored in the
        // constructor, so it still notices loose tiles.
        front.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
        auto& side = front.AddComponent<BoxCollider>();
        side.SetIsTrigger(true);
        side.SetSize({1.6f, 0.5f, 0.4f});
        front.AddComponent<ContactProbe>(journal, name + "-front");
        front.SetActive(liveFront);
        return tile;
    }

    static ContactProbe& ProbeOf(GameObject& object) {
        ContactProbe* probe = object.GetComponent<ContactProbe>();
        if (probe == nullptr) {
            throw std::logic_error(object.Name() + " has no contact probe");
        }
        return *probe;
    }
    static GameObject& Front(GameObject& tile) {
        // The child is looked up by the name MakeTile gave it, so a tile must keep its name.
        // Inactive edges are found too, which lets a test bring one to life.
        return tile.GetTransform().Find(tile.Name() + "-front")->GetGameObject();
    }

    std::vector<std::string> WithoutStays() const {
        std::vector<std::string> kept;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(kept),
                     [](const std::string& entry) { return entry.find(".Stay(") == std::string::npos; });
        return kept;
    }
    long CountOf(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }

    // Declared before the application, which outlives it: objects still report while it closes.
    std::vector<std::string> journal;
    Application app;
};

TEST_F(Contacts, AShipsEdgeTriggerEntersStaysInAndExitsAStaticTileItSailsPast) {
    GameObject& ship = MakeShip({0.0f, 0.0f, 0.0f});
    MakeTile("deck", {0.0f, 0.0f, 0.0f}, &ship, true);
    MakeTile("loose", {0.0f, 0.0f, 4.0f}, nullptr, false);
    ship.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 5.0f});

    // The edge starts with its leading face at 1.2 and the loose tile begins at 3.0. Fifteen steps
    // of 0.1 bring the face to 2.7, still short of contact.
    Steps(15);
    EXPECT_THAT(journal, IsEmpty());
    Steps(45);  // 1.2 s at 5 m/s: the edge has crossed the whole tile

    EXPECT_THAT(WithoutStays(), ElementsAre("deck-front.Enter(loose)", "loose.Enter(deck-front)",
                                            "deck-front.Exit(loose)", "loose.Exit(deck-front)"));
    EXPECT_GT(CountOf("deck-front.Stay(loose)"), 10);
    EXPECT_EQ(CountOf("deck-front.Stay(loose)"), CountOf("loose.Stay(deck-front)"));
    EXPECT_NEAR(ship.GetTransform().Position().z, 6.0f, 0.01f);
}

TEST_F(Contacts, ATileBoltedOntoTheShipAtRunTimeCatchesTheNextTile) {
    GameObject& ship = MakeShip({0.0f, 0.0f, 0.0f});
    GameObject& deck = MakeTile("deck", {0.0f, 0.0f, 0.0f}, &ship, true);
    GameObject& first = MakeTile("first", {0.0f, 0.0f, 3.5f}, nullptr, false);
    MakeTile("second", {0.0f, 0.0f, 7.5f}, nullptr, false);
    // What a ship does with a loose tile its edge touches: snap it in front, make it part of the
    // ship, bring its own edge to life and retire the edge that caught it.
    ProbeOf(Front(deck)).onEnter = [&](Collider& other) {
        GameObject& caught = other.GetGameObject();
        Front(deck).GetComponent<BoxCollider>()->SetEnabled(false);
        // The parent has to be set before the local position, which is then measured from the
        // ship. The ship layer given below lets the caught deck pass through loose tiles like the
        // rest of the ship.
        caught.GetTransform().SetParent(&ship.GetTransform());
        caught.GetTransform().SetLocalPosition({0.0f, 0.0f, 2.0f});
        caught.SetLayer(kShipLayer);
        Front(caught).SetActive(true);
    };
    // Without this stop the new edge would leave the second tile again: after 60 steps its
    // trailing face would be at 6.0 + 2.0 + 0.8 = 8.8, past the far face at 8.5, and exits would
    // join the journal.
    ProbeOf(Front(first)).onEnter = [&](Collider&) {
        ship.GetComponent<Rigidbody>()->SetVelocity(Vector3(0.0f));
    };
    ship.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 5.0f});

    Steps(30);
    // The ship is at 3.0 and the new edge reaches 3.0 + 2.0 + 1.2 = 6.2, just short of the second
    // tile at 6.5, so the first catch is the sole entry.
    ASSERT_THAT(journal, ElementsAre("deck-front.Enter(first)"));
    EXPECT_EQ(first.GetComponent<BoxCollider>()->AttachedRigidbody(), ship.GetComponent<Rigidbody>());
    EXPECT_NEAR(first.GetTransform().Position().z - ship.GetTransform().Position().z, 2.0f, 1e-4f);
    Steps(30);

    // The catching edge was switched off inside its own callback, so the caught tile heard nothing.
    // Which side of a pair hears first is not specified.
    const std::vector<std::string> events = WithoutStays();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_THAT(std::vector(events.begin() + 1, events.end()),
                UnorderedElementsAre("first-front.Enter(second)", "second.Enter(first-front)"));
}

// A ship's edges ride on its body together, yet each reports for itself, follows its own moves on
// the deck and is found by queries as itself.
TEST_F(Contacts, EachEdgeOfAShipReportsForItselfAndFollowsItsOwnMovesOnTheDeck) {
    GameObject& ship = MakeShip({0.0f, 0.0f, 0.0f});
    MakeTile("port", {0.0f, 0.0f, 0.0f}, &ship, true);
    GameObject& starboard = MakeTile("starboard", {4.0f, 0.0f, 0.0f}, &ship, true);
    MakeTile("loose", {0.0f, 0.0f, 1.5f}, nullptr, false);
    Steps(2);
    EXPECT_THAT(WithoutStays(), UnorderedElementsAre("port-front.Enter(loose)", "loose.Enter(port-front)"));
    auto triggersAt = [](Vector3 point) {
        std::vector<std::string> names;
        for (const Collider* found :
             Physics::OverlapSphere(point, 0.1f, Physics::kAllLayers, QueryTriggerInteraction::Collide)) {
            names.push_back(found->GetGameObject().Name());
        }
        return names;
    };
    // The query ball spans z from 1.05 to 1.25, beyond the deck's face at 1.0, so it meets the
    // edge trigger and not the solid deck.
    EXPECT_THAT(triggersAt({4.0f, 0.0f, 1.15f}), ElementsAre("starboard-front"));

    journal.clear();
    // The tile stands at x = 4, so a local x of -4 puts its edge at 0, over the loose tile. The
    // body itself does not move, and the shifted child must be noticed all the same.
    Front(starboard).GetTransform().SetLocalPosition({-4.0f, 0.0f, 1.0f});  // slid next to the other
    Steps(2);
    EXPECT_THAT(WithoutStays(),
                UnorderedElementsAre("starboard-front.Enter(loose)", "loose.Enter(starboard-front)"));
    EXPECT_EQ(CountOf("port-front.Stay(loose)"), 2);

    journal.clear();
    // Switching this edge off ends its contact without an exit, so the exits expected below come
    // from the other edge, which leaves by moving.
    Front(ship.GetTransform().Find("port")->GetGameObject()).SetActive(false);
    Front(starboard).GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});  // and back
    Steps(2);
    EXPECT_THAT(WithoutStays(),
                UnorderedElementsAre("starboard-front.Exit(loose)", "loose.Exit(starboard-front)"));
    EXPECT_THAT(triggersAt({4.0f, 0.0f, 1.15f}), ElementsAre("starboard-front"));
}

TEST_F(Contacts, StaticCollidersNeverReportToEachOther) {
    MakeTile("a", {0.0f, 0.0f, 0.0f}, nullptr, true);
    // This tile overlaps the front edge of the first from the start. Neither has a rigidbody, so
    // neither the overlap nor the later move may give an event.
    GameObject& b = MakeTile("b", {0.5f, 0.0f, 1.0f}, nullptr, true);
    Steps(5);
    b.GetTransform().SetPosition({0.0f, 0.0f, 0.5f});  // moved straight into the other
    Steps(5);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Contacts, ASolidBodyThatLandsOnAStaticBoxReportsOneCollisionEnterToBothSidesAndTheBody) {
    GameObject& floor = GameObject::Create("floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<BoxCollider>().SetSize({10.0f, 1.0f, 10.0f});
    floor.AddComponent<ContactProbe>(journal, "floor");
    GameObject& root = GameObject::Create("root");
    root.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    Rigidbody& body = root.AddComponent<Rigidbody>();
    root.AddComponent<ContactProbe>(journal, "root");
    // The collider sits on a child of the body, so three objects get a report: the ball, the
    // body's object and the floor. The floor is told about the ball, the object that holds the
    // collider, and not about the root.
    GameObject& ball = GameObject::Create("ball", &root.GetTransform());
    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
    ball.AddComponent<ContactProbe>(journal, "ball");

    Steps(100);

    EXPECT_THAT(journal, UnorderedElementsAre("ball.Collision(floor)", "root.Collision(floor)",
                                              "floor.Collision(ball)"));
    const Collision& seenByBall = ProbeOf(ball).lastCollision;
    EXPECT_EQ(seenByBall.collider, floor.GetComponent<BoxCollider>());
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    // In the ball's report the normal points up, from the floor towards the ball.
    EXPECT_NEAR(seenByBall.normal.y, 1.0f, 1e-3f);
    EXPECT_LT(seenByBall.relativeVelocity.y, -1.0f);  // the speed it hit the floor with
    EXPECT_EQ(ProbeOf(floor).lastCollision.rigidbody, &body);
    // The floor's top is at -0.5 + 0.5 = 0, so a ball of radius 0.5 rests with its centre at 0.5.
    EXPECT_NEAR(root.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(Contacts, IgnoredLayersNeitherCollideNorReport) {
    Physics::IgnoreLayerCollision(3, 4);
    // The setting holds for both orders of the pair, and a layer number of 32 is refused with an
    // exception.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
    EXPECT_THROW(Physics::IgnoreLayerCollision(3, 32), std::logic_error);
    // The same drop twice, side by side: on layers that collide and on layers that do not.
    struct Drop {
        const char* name;
        float x;
        int ballLayer;
    };
    for (const Drop& drop : {Drop{"kept", 0.0f, 3}, Drop{"ignored", 20.0f, 4}}) {
        GameObject& floor = GameObject::Create(std::string(drop.name) + "-floor");
        floor.SetLayer(3);
        floor.GetTransform().SetPosition({drop.x, -0.5f, 0.0f});
        floor.AddComponent<BoxCollider>().SetSize({4.0f, 1.0f, 4.0f});
        GameObject& ball = GameObject::Create(drop.name);
        ball.SetLayer(drop.ballLayer);
        ball.GetTransform().SetPosition({drop.x, 1.0f, 0.0f});
        ball.AddComponent<Rigidbody>();
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<ContactProbe>(journal, drop.name);
    }
    Steps(60);
    EXPECT_THAT(journal, ElementsAre("kept.Collision(kept-floor)"));
    EXPECT_NEAR(GameObject::Find("kept")->GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_LT(GameObject::Find("ignored")->GetTransform().Position().y, -2.0f);
}

TEST_F(Contacts, ChangingTheLayerMatrixEndsAndRestoresPairsThatAreTouching) {
    GameObject& ship = MakeShip({0.0f, 0.0f, 0.0f});
    MakeTile("deck", {0.0f, 0.0f, 0.0f}, &ship, true);
    // The tile begins at 1.1, so the edge reaching to 1.2 overlaps it by 0.1 from the first step
    // and nothing has to move. The deck ends at 1.0 and stays clear.
    MakeTile("loose", {0.0f, 0.0f, 2.1f}, nullptr, false);
    Steps(2);
    // Ignoring the layers of a touching pair gives both sides an exit, unlike switching a collider
    // off; allowing them again gives a new enter.
    Physics::IgnoreLayerCollision(kSideLayer, kLooseLayer);
    Steps(2);
    Physics::IgnoreLayerCollision(kSideLayer, kLooseLayer, false);
    Steps(1);
    EXPECT_THAT(WithoutStays(),
                ElementsAre("deck-front.Enter(loose)", "loose.Enter(deck-front)", "deck-front.Exit(loose)",
                            "loose.Exit(deck-front)", "deck-front.Enter(loose)", "loose.Enter(deck-front)"));
}

TEST_F(Contacts, ListenersMaySwitchOffBothSidesInTheMiddleOfDelivery) {
    GameObject& ship = MakeShip({0.0f, 0.0f, 0.0f});
    GameObject& deck = MakeTile("deck", {0.0f, 0.0f, 0.0f}, &ship, true);
    // The edge reaches both tiles in the same step.
    GameObject& left = MakeTile("left", {-1.0f, 0.0f, 2.1f}, nullptr, false);
    GameObject& right = MakeTile("right", {1.0f, 0.0f, 2.1f}, nullptr, false);
    // Whichever tile is reported first is destroyed and the other deactivated, so the listener
    // works for either order of the pairs. Once the edge is off as well, the remaining callbacks
    // of this step must be dropped, including the one the touched tile would have got.
    ProbeOf(Front(deck)).onEnter = [&](Collider& other) {
        Object::Destroy(&other.GetGameObject());
        (&other.GetGameObject() == &left ? right : left).SetActive(false);
        Front(deck).SetActive(false);
    };

    Steps(5);

    ASSERT_EQ(journal.size(), 1u);
    EXPECT_THAT(journal[0], testing::StartsWith("deck-front.Enter("));
    // The edge is live again, but one tile is destroyed and the other inactive, so nothing is left
    // to touch and the journal must not grow.
    Front(deck).SetActive(true);
    Steps(5);
    EXPECT_EQ(journal.size(), 1u);
}

// NameOf uses these values as indexes into its table of names, so both have to keep the same
// order.
enum class SwitchOff { DisableCollider, DeactivateObject, DestroyObject, DestroyShip };

class ContactsSwitchedOff : public Contacts, public testing::WithParamInterface<SwitchOff> {};

TEST_P(ContactsSwitchedOff, APairThatLosesAColliderWhileTouchingEndsWithoutAnExit) {
    GameObject& ship = MakeShip({0.0f, 0.0f, 0.0f});
    MakeTile("deck", {0.0f, 0.0f, 0.0f}, &ship, true);
    GameObject& loose = MakeTile("loose", {0.0f, 0.0f, 2.1f}, nullptr, false);
    Steps(3);
    ASSERT_THAT(journal, Contains("deck-front.Enter(loose)"));

    switch (GetParam()) {
        case SwitchOff::DisableCollider:
            loose.GetComponent<BoxCollider>()->SetEnabled(false);
            break;
        case SwitchOff::DeactivateObject:
            loose.SetActive(false);
            break;
        case SwitchOff::DestroyObject:
            Object::Destroy(&loose);
            break;
        case SwitchOff::DestroyShip:
            Object::Destroy(&ship);
            break;
    }
    // Taken after the switch and before the next step, so a report made during the switch itself
    // would already be counted here; the search for exits at the end goes through the whole
    // journal and would still find it.
    const std::size_t before = journal.size();
    Steps(5);
    // Destruction happens at the end of the frame: the step of that frame still saw the pair.
    const std::size_t stays =
        GetParam() == SwitchOff::DestroyObject || GetParam() == SwitchOff::DestroyShip ? 2 : 0;
    EXPECT_EQ(journal.size(), before + stays);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& e) { return e.find(".Exit(") != std::string::npos; }),
              0);
}

std::string NameOf(const testing::TestParamInfo<SwitchOff>& param) {
    constexpr const char* kNames[] = {"DisableCollider", "DeactivateObject", "DestroyObject", "DestroyShip"};
    return kNames[static_cast<int>(param.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, ContactsSwitchedOff,
                         testing::Values(SwitchOff::DisableCollider, SwitchOff::DeactivateObject,
                                         SwitchOff::DestroyObject, SwitchOff::DestroyShip),
                         NameOf);

TEST_F(Contacts, AColliderSwitchedBackOnWhileTouchingEntersAgain) {
    GameObject& ship = MakeShip({0.0f, 0.0f, 0.0f});
    MakeTile("deck", {0.0f, 0.0f, 0.0f}, &ship, true);
    GameObject& loose = MakeTile("loose", {0.0f, 0.0f, 2.1f}, nullptr, false);
    Steps(2);
    loose.GetComponent<BoxCollider>()->SetEnabled(false);
    loose.GetComponent<BoxCollider>()->SetEnabled(true);  // within one frame: still a new stay
    Steps(2);
    EXPECT_EQ(CountOf("loose.Enter(deck-front)"), 2);
    EXPECT_EQ(CountOf("loose.Exit(deck-front)"), 0);
}

TEST_F(Contacts, ASolidBodyCrossingAStaticTriggerIsReportedInTheStepsThatEndWithThemOverlapping) {
    GameObject& zone = GameObject::Create("zone");
    auto& trigger = zone.AddComponent<BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({2.0f, 0.5f, 2.0f});
    zone.AddComponent<ContactProbe>(journal, "zone");
    // 0.2 per step, its leading face 0.1 short of the zone and its trailing face clear after 13 steps.
    GameObject& hull = GameObject::Create("hull");
    hull.GetTransform().SetPosition({0.0f, 0.0f, -1.3f});
    auto& body = hull.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    hull.AddComponent<BoxCollider>().SetSize({1.0f, 0.5f, 0.4f});
    body.SetVelocity({0.0f, 0.0f, 10.0f});

    Steps(1);
    EXPECT_THAT(journal, ElementsAre("zone.Enter(hull)"));
    Steps(11);
    // The trailing face starts at -1.5 and is at 0.9 after step 12 and 1.1 after step 13, while
    // the zone ends at 1.0. Steps 2 to 12 therefore give eleven stays and step 13 the exit.
    EXPECT_EQ(CountOf("zone.Stay(hull)"), 11);
    Steps(1);
    EXPECT_EQ(journal.back(), "zone.Exit(hull)");
    Steps(5);
    EXPECT_EQ(journal.back(), "zone.Exit(hull)");
}

// A trigger (a box or a ball, each reaching 0.2 behind its centre) on a body that sails at 0.05 per
// step through a solid static tile and, after the last step of its run, has its trailing face
// `past` beyond the tile's far face. Then it stops there or sails on.
struct Passage {
    const char* name;
    bool ball;
    // Has to lie between 0 and 0.05, the length of a step; otherwise the exit would not fall in
    // the last step of the run.
    float past;
    bool stops;
};

// GoogleTest finds this function by argument-dependent lookup and prints the name of the case
// instead of the bytes of the struct, so it has to stay in the namespace of Passage.
void PrintTo(const Passage& passage, std::ostream* out) {
    *out << passage.name;
}

class ContactsPassingThrough : public Contacts, public testing::WithParamInterface<Passage> {
protected:
    static constexpr int kRun = 60;
    static constexpr float kSpeed = 2.5f;

    GameObject& MakeBoat(const Passage& passage) {
        GameObject& boat = GameObject::Create("boat");
        const float travel = kSpeed * Time::FixedDeltaTime() * kRun;
        // Works back from the wanted end: the far face at 1.0, plus 0.2 from the trailing face to
        // the centre, plus `past`, less the travel of 60 * 0.05 = 3.0. With a `past` of 0.01 the
        // boat starts at -1.79 and its edge reaches to -1.59, clear of the tile that begins at
        // -1.0.
        boat.GetTransform().SetPosition({0.0f, 0.0f, 1.0f + 0.2f + passage.past - travel});
        boat.AddComponent<Rigidbody>().SetUseGravity(false);
        GameObject& edge = GameObject::Create("edge", &boat.GetTransform());
        Collider* trigger = nullptr;
        if (passage.ball) {
            auto& ball = edge.AddComponent<SphereCollider>();
            ball.SetRadius(0.2f);
            trigger = &ball;
        } else {
            auto& box = edge.AddComponent<BoxCollider>();
            box.SetSize({1.6f, 0.5f, 0.4f});
            trigger = &box;
        }
        trigger->SetIsTrigger(true);
        edge.AddComponent<ContactProbe>(journal, "edge");
        return boat;
    }
};

TEST_P(ContactsPassingThrough, ATriggerExitsASolidTileInTheStepThatTakesItClearAndStaysOut) {
    const Passage& passage = GetParam();
    GameObject& tile = GameObject::Create("tile");
    tile.AddComponent<BoxCollider>().SetSize({2.0f, 0.5f, 2.0f});
    tile.AddComponent<ContactProbe>(journal, "tile");
    GameObject& boat = MakeBoat(passage);
    Rigidbody& body = *boat.GetComponent<Rigidbody>();
    body.SetVelocity({0.0f, 0.0f, kSpeed});

    // One step is held back to pin down the exit: with a `past` of 0.01 the trailing face is at
    // 0.96 after 59 steps and at 1.01 after 60.
    Steps(kRun - 1);
    ASSERT_EQ(CountOf("edge.Enter(tile)"), 1);
    EXPECT_GT(CountOf("edge.Stay(tile)"), 30);
    EXPECT_EQ(CountOf("edge.Exit(tile)"), 0);  // still inside by 0.05 - past
    Steps(1);
    ASSERT_NEAR(boat.GetTransform().Position().z - 0.2f, 1.0f + passage.past, 1e-4f);
    EXPECT_THAT(std::vector(journal.end() - 2, journal.end()),
                UnorderedElementsAre("edge.Exit(tile)", "tile.Exit(edge)"));

    if (passage.stops) {
        body.SetVelocity(Vector3(0.0f));
    }
    // Marks the end of the exits, so that a stay, a second exit or a new enter in the next 25
    // steps shows up. A boat that stops rests only 0.01 to 0.04 away from the tile, where a loose
    // contact margin would bring the pair back.
    const std::size_t afterExit = journal.size();
    Steps(25);
    EXPECT_THAT(std::vector(journal.begin() + static_cast<std::ptrdiff_t>(afterExit), journal.end()),
                IsEmpty());
    EXPECT_EQ(CountOf("edge.Exit(tile)"), 1);
    EXPECT_EQ(CountOf("tile.Exit(edge)"), 1);
}

// The names of the cases become parts of the test names, so they have to be unique and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContactsPassingThrough,
    testing::Values(Passage{"BoxStops001", false, 0.01f, true}, Passage{"BoxStops002", false, 0.02f, true},
                    Passage{"BoxStops004", false, 0.04f, true}, Passage{"BallStops001", true, 0.01f, true},
                    Passage{"BallStops002", true, 0.02f, true}, Passage{"BallStops004", true, 0.04f, true},
                    Passage{"BoxSailsOn001", false, 0.01f, false},
                    Passage{"BoxSailsOn004", false, 0.04f, false},
                    Passage{"BallSailsOn001", true, 0.01f, false},
                    Passage{"BallSailsOn004", true, 0.04f, false}),
    [](const testing::TestParamInfo<Passage>& each) { return each.param.name; });

}  // namespace
