// Unlocked buildings brought to the player's ship as rafts: the ring positions, the plain raft
// after every two, half a second apart, at the start of a scene and after an unlock by video.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/time/Time.h"
#include "game/balance/BuildingProgression.h"
#include "game/balance/PPSave.h"
#include "game/balance/UnlockableEntities.h"
#include "game/balance/UnlockedBuildingsAdder.h"
#include "tests/balance/ProgressKit.h"

using Engine::GameObject;
using Engine::Vector3;
using Voral::Balance::Personality;
using Voral::Balance::UnlockableEntities;
using Voral::Balance::UnlockedBuildingsAdder;

namespace {

// Every raft the adder made: which template, where and when.
struct Made {
    // Holds the name Stand gave the raft: "B" for a building's raft, "E" for a plain one.
    std::string what;
    Vector3 where;
    double at;
};
// The list is static, so it outlives a single test and has to be cleared by hand. The fixture's
// constructor does that, and a test that runs several rounds clears it again between them.
std::vector<Made>& MadeRafts() {
    static std::vector<Made> made;
    return made;
}

// Stand-ins for the rafts: a marker that notes its own making.
class MadeMarker : public Engine::Component {
public:
    // The position is read here rather than in Stand, because it has to be the place the adder
    // chose. The elapsed time noted with it gives the gaps between rafts.
    void Start() override {
        MadeRafts().push_back({GetGameObject().Name(), GetTransform().Position(), Engine::Time::Elapsed()});
    }
};
void Stand(GameObject& root, const char* name) {
    root.SetName(name);
    root.AddComponent<MadeMarker>();
}
// Both registrations are namespace-scope objects, so the templates are known before any test body
// runs.
const Engine::TemplateLibrary::Registration building("Tests/BuildingRaft",
                                                     [](GameObject& root) { Stand(root, "B"); });
const Engine::TemplateLibrary::Registration empty("Tests/EmptyRaft",
                                                  [](GameObject& root) { Stand(root, "E"); });

constexpr float d = UnlockedBuildingsAdder::kDefaultSpawnOffset;

// A scene with the progression of six buildings along the unlock order and an adder at (10, 0, 4).
class BuildingsArrive : public Tests::ProgressFolder {
protected:
    // The raft templates are filled in before UnlockFirst or Adder hands the progression on. A
    // test that changes one afterwards must also renew the save, as the missing-template test
    // does.
    BuildingsArrive() {
        MadeRafts().clear();
        progression.UnlockOrder = Tests::Buildings({"One", "Two", "Three", "Four", "Five", "Six"});
        for (auto& definition : progression.UnlockOrder) {
            definition.RaftTemplate = "Tests/BuildingRaft";
        }
    }

    // Unlocks the first count buildings of the save's own order. The index is not checked, so
    // count must not exceed the six buildings set up in the constructor.
    void UnlockFirst(int count) {
        auto& save = Voral::Balance::PPSave::Instance(progression.UnlockOrder);
        for (int i = 0; i < count; ++i) {
            save.UnlockBuilding(Personality::Player, save.UnlockOrder()[static_cast<std::size_t>(i)], false);
        }
    }
    // Builds the scene in the order the adder needs: the entities first, then the adder's object
    // at its place, then its fields. No frame runs in here, so the empty raft and the effect are
    // set before the first frame the test runs.
    UnlockedBuildingsAdder& Adder() {
        GameObject::Create("UnlockableEntities").AddComponent<UnlockableEntities>(progression);
        GameObject& object = GameObject::Create("Adder");
        object.GetTransform().SetPosition(origin);
        effect = &GameObject::Create("SpawnEffect");
        auto& adder = object.AddComponent<UnlockedBuildingsAdder>();
        adder._emptyRaft = "Tests/EmptyRaft";
        adder._spawnEffect = effect;
        return adder;
    }
    // The ring position n around the adder, as offsets in units of the spacing.
    Vector3 Ring(float right, float forward) const { return origin + Vector3(right, 0.0f, forward) * d; }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const Made& made : MadeRafts()) {
            kinds.push_back(made.what);
        }
        return kinds;
    }

    Engine::Application app;
    Voral::Balance::BuildingProgression progression;
    const Vector3 origin{10.0f, 0.0f, 4.0f};
    GameObject* effect = nullptr;
};

// The positions run from behind the adder, at (0, -1), round by the left, the front and the right.
// Seven rafts leave the eighth place of the ring, (1, -1), free.
TEST_F(BuildingsArrive, FiveUnlockedBuildingsComeAsSevenRaftsOnTheFirstRingHalfASecondApart) {
    UnlockFirst(5);
    Adder();

    // Seven rafts have six gaps of half a second, so the last one comes about three seconds after
    // the first. The remaining second lets the effect be hidden.
    app.RunSeconds(4.0);

    EXPECT_THAT(Kinds(), testing::ElementsAre("B", "B", "E", "B", "B", "E", "B"));
    const std::vector<Vector3> ring{Ring(0, -1), Ring(-1, -1), Ring(-1, 0), Ring(-1, 1),
                                    Ring(0, 1),  Ring(1, 1),   Ring(1, 0)};
    ASSERT_EQ(MadeRafts().size(), ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        SCOPED_TRACE("raft " + std::to_string(i));
        EXPECT_NEAR(glm::distance(MadeRafts()[i].where, ring[i]), 0.0f, 1e-4f);
        if (i > 0) {
            EXPECT_NEAR(MadeRafts()[i].at - MadeRafts()[i - 1].at, 0.5, 0.02);
        }
    }
    EXPECT_FALSE(effect->ActiveSelf()) << "the effect is hidden after the last raft";
}

TEST_F(BuildingsArrive, OnlyTheBuildingsThePlayerHasUnlockedComeAndNoneWithoutAny) {
    // Two buildings give no plain raft at the end: it comes only when another building follows, as
    // the case of three shows.
    const struct {
        int unlocked;
        std::vector<std::string> kinds;
    } cases[] = {{0, {}}, {1, {"B"}}, {2, {"B", "B"}}, {3, {"B", "B", "E", "B"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlocked) + " unlocked");
        MadeRafts().clear();
        // UnlockFirst makes a new save instance for each case. The counts rise through the table,
        // so whatever an earlier case unlocked is also among the buildings of the later one.
        Voral::Balance::PPSave::DestroyInstance();
        UnlockFirst(c.unlocked);
        UnlockedBuildingsAdder& adder = Adder();
        // One frame is enough to tell the cases apart: with nothing unlocked the effect must
        // already be hidden, otherwise the first raft shows it.
        app.RunFrames(1);
        EXPECT_EQ(effect->ActiveSelf(), c.unlocked > 0) << "shown at the first raft";
        app.RunSeconds(3.0);
        EXPECT_EQ(Kinds(), c.kinds);
        // This counter leaves out the plain rafts: the last case makes four rafts but counts three
        // buildings.
        EXPECT_EQ(adder.uBuildingsCounter, c.unlocked);
        EXPECT_FALSE(effect->ActiveSelf());
        // Adder() creates both objects anew for each case, so the old pair has to be gone first,
        // and a frame is run after the two calls.
        GameObject::Destroy(&adder.GetGameObject());
        GameObject::Destroy(&UnlockableEntities::Instance().GetGameObject());
        app.RunFrames(1);
    }
}

TEST_F(BuildingsArrive, ABuildingUnlockedByVideoOnThePlainRaftsTurnComesAfterAPlainRaftHalfASecondLater) {
    UnlockFirst(2);
    UnlockedBuildingsAdder& adder = Adder();
    // Lets the two rafts of the scene's start arrive, so that the unlock below meets an adder with
    // nothing left to bring.
    app.RunSeconds(2.0);
    ASSERT_EQ(adder.allCounter, 2);
    MadeRafts().clear();

    // The event alone brings the raft; the third building is not unlocked in the save here. With
    // allCounter at 2 it is the plain raft's turn, so "E" takes place 2 at (-1, 0) and "B" takes
    // place 3 at (-1, 1).
    UnlockableEntities::OnBuildingUnlockedByAds.Raise(progression.UnlockOrder[2]);
    app.RunSeconds(2.0);

    EXPECT_THAT(Kinds(), testing::ElementsAre("E", "B"));
    ASSERT_EQ(MadeRafts().size(), 2u);
    EXPECT_NEAR(glm::distance(MadeRafts()[0].where, Ring(-1, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(MadeRafts()[1].where, Ring(-1, 1)), 0.0f, 1e-4f);
    EXPECT_NEAR(MadeRafts()[1].at - MadeRafts()[0].at, 0.5, 0.02);
    EXPECT_EQ(adder.uBuildingsCounter, 3);
    EXPECT_EQ(adder.allCounter, 4);
}

TEST_F(BuildingsArrive, TheSecondRingGoesRoundTheFiveByFiveSquareAndStartsAgainAfterIt) {
    UnlockedBuildingsAdder& adder = Adder();
    // Counters 0 to 7 are the inner ring and 8 to 23 the sixteen squares on the edge of the five
    // by five. After that the outer ring repeats: 24 and 40 fall on place 8, and 31 falls on 31 -
    // 16 = 15, which is (-1, 2).
    const struct {
        int counter;
        Vector3 at;
    } cases[] = {{7, Ring(1, -1)},  {8, Ring(0, -2)}, {9, Ring(-1, -2)}, {12, Ring(-2, 0)},
                 {16, Ring(0, 2)},  {20, Ring(2, 0)}, {23, Ring(1, -2)}, {24, Ring(0, -2)},
                 {31, Ring(-1, 2)}, {40, Ring(0, -2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE("counter " + std::to_string(c.counter));
        // Setting the counter by hand checks the position alone, without running a frame or making
        // a raft.
        adder.allCounter = c.counter;
        EXPECT_NEAR(glm::distance(adder.CalculateSpawnPos(d), c.at), 0.0f, 1e-4f);
    }
}

TEST_F(BuildingsArrive, ARaftTemplateThatDoesNotExistIsReportedAndItsPlaceIsKept) {
    UnlockFirst(2);
    progression.UnlockOrder[0].RaftTemplate = "Tests/NoSuchRaft";
    // The save is dropped and filled again so that the instance the adder works with is made from
    // the order with the changed template.
    Voral::Balance::PPSave::DestroyInstance();
    UnlockFirst(2);
    Engine::LogCapture log;
    Adder();

    app.RunSeconds(2.0);

    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("no raft template 'Tests/NoSuchRaft'", Engine::LogKind::Error));
    // The only raft stands at the second place, (-1, -1): the failed one still moved the counter
    // on.
    ASSERT_EQ(MadeRafts().size(), 1u);
    EXPECT_NEAR(glm::distance(MadeRafts()[0].where, Ring(-1, -1)), 0.0f, 1e-4f);
}

}  // namespace
