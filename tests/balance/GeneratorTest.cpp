/*
 * Checks what starting a stage does: the grid it lays, the content it puts on nodes, the level it
 * picks, the countdown and the boss. A test usually fills a StageSetting, builds the world with
 * Sea() and calls StartStage(), then reads the generator's node lists, the loose objects or the
 * boss generator. Two tests listen to the boss events, and the last one runs the authored levels
 * through a single generator.
 */
#include <gtest/gtest.h>

#include "content/balance/LevelsData.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balance/BossGenerator.h"
#include "game/balance/EnemyGenerator.h"
#include "game/balance/Generator.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/units/Unit.h"
#include "game/world/Deactivator.h"
#include "tests/balance/StageKit.h"

using Engine::GameObject;
using Engine::Vector3;
using Voral::Balance::BossGenerator;
using Voral::Balance::StageSetting;

namespace {

class StageGenerator : public Tests::StageWorld {
protected:
    Voral::Balance::Generator& Gen() { return *sea.generator; }
    // Nodes a stage should occupy. A debris entry counts twice, because it brings two rafts, and
    // the constant 2 stands for the gem chests. Three debris, four drowners, two chests and a mine
    // give 6 + 4 + 2 + 2 + 1 = 15. Enemies have no term here.
    static int Placed(const StageSetting& stage) {
        return 2 * stage.DebrisCount + stage.DrowersCount + stage.Chests + 2 + stage.Mines;
    }
};

TEST_F(StageGenerator, AreaTenLaysOneHundredNodesTwoUnitsApartFromMinusTenToEight) {
    Sea(Stage(10));
    Gen().StartStage(0, 0);
    ASSERT_EQ(Gen().NodeCount(), 100);
    EXPECT_EQ(Gen().NodeAt(0, 0).Position, Vector3(-10.0f, 0.0f, -10.0f));
    EXPECT_EQ(Gen().NodeAt(9, 9).Position, Vector3(8.0f, 0.0f, 8.0f));
    // The first index runs along x and the second along z, both from -10 in steps of 2: -10 + 3 *
    // 2 = -4 and -10 + 7 * 2 = 4.
    EXPECT_EQ(Gen().NodeAt(3, 7).Position, Vector3(-4.0f, 0.0f, 4.0f));
    // Only the gem chests, which every stage has.
    EXPECT_EQ(Gen().NonEmptyNodes.size(), 2u);
    EXPECT_EQ(Gen().EmptyNodes.size(), 98u);
    EXPECT_EQ(Voral::Balance::Generator::AreaSize, 10.0f);
}

TEST_F(StageGenerator, PlacesEachKindOnItsOwnNodeAndTheNextStageClearsTheLast) {
    StageSetting stage = Stage(8);
    stage.DebrisCount = 3;
    stage.DrowersCount = 4;
    stage.Chests = 2;
    stage.Mines = 1;
    Sea(stage);
    Gen().StartStage(0, 0);
    EXPECT_EQ(static_cast<int>(Gen().NonEmptyNodes.size()), Placed(stage));
    EXPECT_EQ(Loose<Voral::Core::Raft>(), 6);
    EXPECT_EQ(Loose<Voral::Units::Unit>(), 4);
    // Five is the sum of 2 chests, the 2 gem chests and 1 mine.
    EXPECT_EQ(Loose<Voral::World::Deactivator>(), 5);
    for (const Voral::World::Node* node : Gen().NonEmptyNodes) {
        EXPECT_FALSE(node->IsEmpty());
    }
    Frames(1);
    Gen().StartStage(0, 1);
    Frames(1);
    // Both stages lay six rafts, so leftovers from the first would make twelve.
    EXPECT_EQ(Loose<Voral::Core::Raft>(), 6) << "the first stage's rafts are gone";
    EXPECT_TRUE(sea.zoneMask) << "the first child stays";
}

TEST_F(StageGenerator, ALevelPastTheDataPlaysTheLastLevelAndItsModificator) {
    Tilefleet::Content::LevelsData data;
    for (int level = 0; level < 4; ++level) {
        StageSetting stage = Stage(4 + level);
        data.Levels.push_back({stage, stage, stage, stage, stage});
    }
    // The other stages have areas 4 to 7, so a 9 can only come from the last level's third stage,
    // which is id 2. Asking for level 7 of four must land on index 3.
    data.Levels[3].Stage3.GameArea = 9;
    Sea(Stage(4));
    Gen().Levels = data.Levels;
    Gen().StartStage(7, 2);
    EXPECT_EQ(Gen().CurrentLevelId, 3);
    EXPECT_EQ(Gen().CurrentStageId, 2);
    EXPECT_EQ(Gen().CurrentStage().GameArea, 9);
    EXPECT_EQ(Gen().EnemyModificator(), 3);
    EXPECT_EQ(sea.stageText->GetText(), "3/5");
}

TEST_F(StageGenerator, ACountdownOfZeroOrOneSecondCallsTheBossAtOnceAndTwoRunsTheBar) {
    for (const int seconds : {0, 1, 2}) {
        SCOPED_TRACE(seconds);
        StageSetting stage = Stage(10);
        stage.BossSize = 2;
        stage.TimeBeforeBoss = seconds;
        Sea(stage);
        Gen().StartStage(0, 0);
        EXPECT_EQ(static_cast<bool>(sea.bossGenerator->Boss()), seconds < 2);
        if (seconds == 2) {
            // After 60 of the countdown's roughly 120 frames the bar is at half width, whichever
            // way it runs. Another 70 frames bring the total to 130, just past the end, so the
            // boss must have come by then.
            Frames(60);
            const float width = sea.bossTimer->GetTransform().LocalScale().x;
            EXPECT_NEAR(width, 0.5f, 0.05f);
            EXPECT_FALSE(sea.bossGenerator->Boss());
            Frames(70);
            EXPECT_TRUE(sea.bossGenerator->Boss());
        }
        EXPECT_FALSE(sea.bossTimer->GetGameObject().Parent()->ActiveSelf()) << "the bar is hidden";
    }
}

TEST_F(StageGenerator, WithNoBuildingsForTheEnemiesEveryRaftComesFromDebris) {
    StageSetting stage = Stage(12);
    stage.DebrisCount = 8;
    stage.EnemesCount = 2;
    stage.EnemySize = 12;
    Sea(stage);
    Gen().StartStage(0, 0);
    int rafts = 0;
    for (Voral::Core::Raft* raft : Gen().GetGameObject().GetComponentsInChildren<Voral::Core::Raft>()) {
        // The enemy template's own first tile is the only other kind.
        if (raft->GetGameObject().Name() != "Raft") {
            EXPECT_EQ(raft->GetGameObject().Name(), "LooseRaft");
            ++rafts;
        }
    }
    // Eight debris entries account for 16 loose rafts by themselves, so a higher count proves that
    // the enemies' tiles use the same template.
    EXPECT_GT(rafts, 16);
}

TEST_F(StageGenerator, CountsEveryStageStartIncludingRestarts) {
    Sea(Stage(6));
    // The key is cleared after the sea is built and before the first start, so the count begins at
    // nothing and the first start must make it 1.
    Engine::Prefs::DeleteKey("StageStartCountAllTime");
    Gen().StartStage(0, 0);
    EXPECT_EQ(Engine::Prefs::GetInt("StageStartCountAllTime"), 1);
    Gen().StartStage(0, 0);
    Gen().StartStage(0, 1);
    EXPECT_EQ(Engine::Prefs::GetInt("StageStartCountAllTime"), 3);
}

TEST_F(StageGenerator, TheGeneratedBossBringsOneDrownerFewerThanItsInfluence) {
    // The expected number is influence - 1 but not below zero: 3 gives 2, while 1 and 0 both give
    // none.
    for (const auto& [influence, drowners] : {std::pair{0, 0}, {1, 0}, {3, 2}}) {
        SCOPED_TRACE(influence);
        StageSetting stage = Stage(10);
        stage.BossSize = 3;
        stage.BossInfluence = influence;
        Sea(stage);
        Gen().StartStage(0, 0);
        EXPECT_EQ(Loose<Voral::Units::Unit>(), drowners);
        ASSERT_TRUE(sea.bossGenerator->Boss());
        EXPECT_EQ(Gen().EnemyIslands.back(),
                  Engine::Ref<GameObject>(&sea.bossGenerator->Boss()->GetGameObject()));
        Frames(1);
    }
}

TEST_F(StageGenerator, AStageWithoutBossSizeCallsTheBossButMakesNone) {
    Engine::LogCapture log;
    int called = 0;
    // The event belongs to the class, not to one generator, and the handler writes to a local by
    // reference. It has to be removed before the test returns, or a later boss call would write to
    // a dead variable.
    const auto id = BossGenerator::OnBossCalled.Add([&] { ++called; });
    Sea(Stage(10));
    Gen().StartStage(0, 0);
    BossGenerator::OnBossCalled.Remove(id);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(log.Contains("Boss is Go!!!"));
    EXPECT_FALSE(sea.bossGenerator->Boss());
}

TEST_F(StageGenerator, TheBossesDeathRaisesOnBossDefeated) {
    StageSetting stage = Stage(10);
    stage.BossSize = 2;
    Sea(stage);
    Gen().StartStage(0, 0);
    int defeated = 0;
    const auto id = BossGenerator::OnBossDefeated.Add([&] { ++defeated; });
    Frames(2);
    // Disabling the ship stands for its death. The defeat may be reported with a delay, so three
    // seconds of frames pass before the count is read, and it must be exactly one.
    sea.bossGenerator->Boss()->Disable();
    Frames(3 * 60);
    BossGenerator::OnBossDefeated.Remove(id);
    EXPECT_EQ(defeated, 1);
}

TEST_F(StageGenerator, AHandMadeBossNearTheEdgeIsPulledInByItsRadius) {
    EnsureBossTemplates();
    Sea(Stage(10));
    Gen().StartStage(0, 0);
    Voral::Core::Ship* boss = sea.bossGenerator->CreateUniqueBoss("Bosses/StandIn", {0.0f, 0.0f, 8.0f}, 10.0f,
                                                                  &Gen().GetTransform());
    ASSERT_NE(boss, nullptr);
    // The position is read from the ship's parent, because the arrangement as a whole is what gets
    // placed and the ship is a child of it.
    const Vector3 at = boss->GetGameObject().Parent()->GetTransform().Position();
    EXPECT_NEAR(at.z, 8.0f - kBossRadius, 1e-4f);
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
}

TEST_F(StageGenerator, AStageNamingAHandMadeBossBringsItsArrangement) {
    EnsureBossTemplates();
    StageSetting stage = Stage(20);
    // A size above zero is needed even for a named boss, as a stage without one calls the boss but
    // makes none.
    stage.BossSize = 1;
    stage.Boss = "Bosses/StandIn";
    Sea(stage);
    Gen().StartStage(0, 0);
    ASSERT_TRUE(sea.bossGenerator->Boss());
    EXPECT_EQ(sea.bossGenerator->Boss()->GetGameObject().Name(), "Boss");
    EXPECT_TRUE(Gen().EnemyIslands.empty()) << "only generated bosses are listed";
}

TEST_F(StageGenerator, EveryStageOfTheLevelsDataStartsAndFitsItsGrid) {
    EnsureBossTemplates();
    Engine::LogCapture log;
    const Tilefleet::Content::LevelsData& data = Tilefleet::Content::LevelsData::Authored();
    ASSERT_GE(data.Levels.size(), 12u);
    // The small stage only gets a world built; the authored levels replace it before the first
    // start.
    Sea(Stage(4));
    Gen().Levels = data.Levels;
    for (int level = 0; level < static_cast<int>(data.Levels.size()); ++level) {
        for (int id = 0; id < 5; ++id) {
            SCOPED_TRACE(std::to_string(level) + "/" + std::to_string(id));
            const StageSetting& stage = data.Levels[static_cast<std::size_t>(level)].GetStage(id);
            EXPECT_GT(stage.BossSize, 0) << "a stage is won only by beating its boss";
            // A countdown of 0 or 1 would bring the boss during StartStage itself.
            EXPECT_GT(stage.TimeBeforeBoss, 1);
            ASSERT_NO_THROW(Gen().StartStage(level, id));
            // Equality shows that everything found a node; a grid too small for its content would
            // hold fewer.
            EXPECT_EQ(static_cast<int>(Gen().NonEmptyNodes.size()), Placed(stage));
            EXPECT_EQ(sea.stageText->GetText(), std::to_string(id + 1) + "/5");
            // The countdown just begun is still running here, so it is stopped before the next
            // stage is laid.
            Gen().StopAllRoutines();
            Frames(1);
        }
    }
    EXPECT_FALSE(log.Contains("", Engine::LogKind::Error)) << "no error while laying any stage";
}

}  // namespace
