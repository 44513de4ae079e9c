// The base scene as the player uses it: land, camps and turrets bought with crystals, merges by
// dragging, the bar and its fight, and what the camps make while the player is away.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "engine/input/Input.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Text.h"
#include "game/balance/BaseBuildResources.h"
#include "game/base/AttackBuilding.h"
#include "game/base/BaseUnitHelper.h"
#include "game/base/BuildSceneManager.h"
#include "game/base/CameraSwipeMove.h"
#include "game/base/CampScript.h"
#include "tests/base/BaseKit.h"

using Engine::SaveFile;
using Engine::Vector3;

namespace {

// Neighbouring tiles lie two units apart. The origin is the tile that a new base already has; the
// other two have to be bought before anything can be built on them.
const Vector3 kOrigin(0.0f);
const Vector3 kEast(2.0f, 0.0f, 0.0f);
const Vector3 kNorth(0.0f, 0.0f, 2.0f);

class BaseBuild : public Tests::BaseWorld {};

TEST_F(BaseBuild, FirstEntryShowsOneTileWithFourFreeSquaresAnEmptyBarAndTheStartingCrystals) {
    const auto& base = EnterBase();
    int tiles = 0;
    for (BaseButton* button : All<BaseButton>()) {
        // Layer 10 marks owned land. The free squares that EmptyTiles collects are BaseButtons
        // too, but on layer 11.
        tiles += button->GetGameObject().Layer() == 10 ? 1 : 0;
    }
    EXPECT_EQ(tiles, 1);
    EXPECT_EQ(EmptyTiles().size(), 4u);
    EXPECT_EQ(base.unitCount->GetText(), "0/15");
    EXPECT_EQ(base.crystals->GetText(), "110");
    EXPECT_EQ(base.remaining->GetText(), "+15");
    EXPECT_TRUE(All<Upgradeable>().empty());
    EXPECT_TRUE(BuildControl::CanBuild);
}

TEST_F(BaseBuild, BuyingLandAndACampLeavesFiftyCrystalsAndStartsTheBar) {
    const auto& base = EnterBase();
    BuyTile(kEast);
    // Four squares less the bought one, plus three new neighbours, makes six.
    EXPECT_EQ(EmptyTiles().size(), 6u) << "the bought square is gone, three new ones lie around it";
    BuildOn(kEast, true);

    // The land and the camp together cost 60 of the 110 starting crystals.
    EXPECT_EQ(BuildResources::BuildRes(), 50);
    EXPECT_EQ(base.crystals->GetText(), "50");
    EXPECT_EQ(SaveFile::Load<std::vector<Vector3>>("SavedTilesBuild").size(), 2u);
    EXPECT_EQ(BaseUnitHelper::UnitGenerateCount(), 5);
    // The saved level counts from zero, so a camp that was never merged is stored as 0.
    EXPECT_EQ(SaveFile::Load<std::vector<int>>("SavedCampUpgrade"), std::vector<int>{0});
    EXPECT_EQ(base.unitCount->GetText(), "5/15");
    // The shared border between the two tiles is gone: the origin's right, the new tile's left.
    BaseButton* origin = Control().TileAt(kOrigin);
    BaseButton* east = Control().TileAt(kEast);
    ASSERT_NE(origin, nullptr);
    ASSERT_NE(east, nullptr);
    // The children of a tile are found by index: 3 is the right border, 4 the left and 5 the one
    // to the north. Changing their order in the template breaks these checks.
    EXPECT_FALSE(origin->GetGameObject().GetChild(3).ActiveSelf());
    EXPECT_FALSE(east->GetGameObject().GetChild(4).ActiveSelf());
    EXPECT_TRUE(east->GetGameObject().GetChild(3).ActiveSelf());
    EXPECT_FALSE(east->Enabled()) << "a tile with a building on it takes no more taps";
}

TEST_F(BaseBuild, ACampCostsMoreThanTheBalanceBuildsNothingAndTakesNothing) {
    BuildResources::SetBuildRes(30);
    const auto& base = EnterBase();
    TapAt(kOrigin);
    // The state is set and the purchase made on the control directly, past the button, so it is
    // the control itself that has to refuse.
    Control().SetState(static_cast<int>(BuildControl::BuildState::Camp));
    Control().BuyBuilding();
    Frames(1);
    EXPECT_EQ(BuildResources::BuildRes(), 30);
    EXPECT_TRUE(All<Upgradeable>().empty());
    EXPECT_EQ(base.unitCount->GetText(), "0/15");
}

TEST_F(BaseBuild, LandNextToABuildingHidesTheBorderOfTheTileUnderIt) {
    EnterBase();
    BuildOn(kOrigin, false);
    ASSERT_EQ(All<AttackBuilding>().size(), 1u);
    // Counted before the land is bought, so the loop below covers just the parts the turret was
    // built with.
    const int turretParts = All<AttackBuilding>()[0]->GetGameObject().ChildCount();
    BuyTile(kNorth);
    BaseButton* origin = Control().TileAt(kOrigin);
    ASSERT_NE(origin, nullptr);
    EXPECT_FALSE(origin->GetGameObject().GetChild(5).ActiveSelf());
    AttackBuilding& turret = *All<AttackBuilding>()[0];
    // The turret stands at the same place as the tile whose border is hidden. This loop makes sure
    // that the hiding did not reach the turret's own children; MoveFX is the one part that is
    // expected to be off.
    for (int i = 0; i < turretParts; ++i) {
        EXPECT_EQ(turret.GetGameObject().GetChild(i).ActiveSelf(),
                  turret.GetGameObject().GetChild(i).Name() != "MoveFX")
            << turret.GetGameObject().GetChild(i).Name();
    }
}

TEST_F(BaseBuild, TwoTurretsDraggedTogetherBecomeOneUpgradedTurretThatSurvivesAReload) {
    EnterBase();
    BuyTile(kEast);
    BuildOn(kOrigin, false);
    BuildOn(kEast, false);
    ASSERT_EQ(BaseUnitHelper::PermanentUnitCount(), 2);
    const auto& base = Tilefleet::Content::BaseBuildScene::Last();
    EXPECT_TRUE(base.mergeHint->ActiveSelf()) << "two equal buildings in a row show the merge hint";

    // The finger starts half a unit up, at the height the buildings stand at, so that it takes
    // hold of the turret and not of the tile below.
    Drag(kEast + Vector3(0.0f, 0.5f, 0.0f), kOrigin);
    ASSERT_EQ(All<AttackBuilding>().size(), 1u);
    EXPECT_EQ(All<AttackBuilding>()[0]->Power, 3);
    EXPECT_FALSE(base.mergeHint->ActiveSelf()) << "the merge done, its hint goes";
    // The merge raises the count from 2 to 4, so the upgraded turret is worth more units than the
    // two it was made from.
    EXPECT_EQ(BaseUnitHelper::PermanentUnitCount(), 4);
    EXPECT_EQ(base.unitCount->GetText(), "4/15");
    // The slot of the turret that was dragged away is kept, marked by a position below the ground
    // and a level of -1. The other entries therefore keep their indexes while the scene is open.
    EXPECT_EQ(SaveFile::Load<std::vector<Vector3>>("SavedTurrelsBuild")[1], Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(SaveFile::Load<std::vector<int>>("SavedTurrelUpgrade"), (std::vector<int>{1, -1}));
    EXPECT_TRUE(Control().TileAt(kEast)->Enabled()) << "the tile the turret left can be built on again";

    // Loading drops the marked slots, so the level list shrinks from {1, -1} to {1}. The permanent
    // units must stay at 4 and not be added again for the rebuilt turret.
    EnterBase();
    ASSERT_EQ(All<AttackBuilding>().size(), 1u);
    EXPECT_EQ(All<AttackBuilding>()[0]->Power, 3);
    EXPECT_EQ(SaveFile::Load<std::vector<int>>("SavedTurrelUpgrade"), std::vector<int>{1});
    EXPECT_EQ(BaseUnitHelper::PermanentUnitCount(), 4);
}

TEST_F(BaseBuild, APressLetGoBeforeThreeTenthsOfASecondLiftsNothing) {
    EnterBase();
    BuildOn(kOrigin, false);
    AttackBuilding& turret = *All<AttackBuilding>()[0];
    Engine::InputInjector::BeginTouch(0, ScreenOf(turret.GetTransform().Position()));
    // Twelve frames stay short of the hold time. Drag holds the finger for thirty frames to get
    // past it.
    Frames(12);
    EXPECT_FALSE(turret.IsDragged());
    Engine::InputInjector::EndTouch(0);
    Frames(2);
    EXPECT_FALSE(turret.IsDragged());
    EXPECT_TRUE(Engine::Input::TouchCount() == 0);
}

TEST_F(BaseBuild, AFullBarCallsTheFightWhoseEndPaysAHundredCrystalsAndRaisesTheLevel) {
    // Permanent units survive the fight: the bar starts again from these 5 and not from 0.
    BaseUnitHelper::SetPermanentUnitCount(5);
    const auto& base = EnterBase();
    // 15 is the capacity at level 0, so the bar is exactly full.
    Control().SetUnitCount(15);
    Frames(1);
    EXPECT_TRUE(base.panelBattle->ActiveInHierarchy());
    EXPECT_FALSE(BuildControl::CanBuild);
    TapAt(kNorth);
    EXPECT_FALSE(Control()._lastEmptyTile) << "a full bar ignores taps";
    // Long enough for the fight to end by itself and show the win menu.
    Seconds(2.2);
    ASSERT_TRUE(base.winMenu->ActiveInHierarchy());

    Press(base.claim);
    // The 110 starting crystals plus the hundred for the win.
    EXPECT_EQ(BuildResources::BuildRes(), 210);
    EXPECT_EQ(BuildControl::Level(), 1);
    // Level 1 holds 10 * 1 + 15 = 25 units, so with 5 permanent ones 20 remain.
    EXPECT_EQ(base.unitCount->GetText(), "5/25");
    EXPECT_EQ(base.remaining->GetText(), "+20");
    EXPECT_FALSE(base.panelBattle->ActiveInHierarchy());
    EXPECT_TRUE(BuildControl::CanBuild);
}

TEST_F(BaseBuild, TheBarHoldsTenTimesTheSquareOfTheLevelPlusFifteenAndClampsWhatItIsGiven) {
    // Level 2 gives 10 * 4 + 15 = 55 and level 4 gives 10 * 16 + 15 = 175.
    const std::vector<int> capacity{15, 25, 55, 105, 175};
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(BuildControl::UnitRequireAt(level), capacity[static_cast<std::size_t>(level)]) << level;
    }
    // Set before entering, so that the limit tested below is level 1's 25.
    BuildControl::SetLevel(1);
    EnterBase();
    Control().SetUnitCount(-3);
    EXPECT_EQ(BuildControl::UnitCount(), 0);
    Control().SetUnitCount(1000);
    EXPECT_EQ(BuildControl::UnitCount(), 25);
}

TEST_F(BaseBuild, AVideoForMoreUnitsThatIsNeverShownGivesTheBaseItsTapsBack) {
    BuildControl::SetLevel(1);
    EnterBase();
    // No bridge answers in time: the second request inside the lockout is refused.
    Control().GetMoreMoneyBonusByAd();
    Control().GetMoreMoneyBonusByAd();
    Frames(1);
    EXPECT_TRUE(BuildControl::CanBuild);
}

// Three camps of five units a minute, the player away for ten minutes.
class OfflineBase : public Tests::BaseWorld {
protected:
    void ThreeCampsAway(Engine::TimeSpan away) {
        EnterBase();
        // Set after entering and far above the prices, so that no purchase fails for lack of
        // crystals.
        BuildResources::SetBuildRes(1000);
        BuyTile(kEast);
        BuyTile(kNorth);
        for (const Vector3& tile : {kOrigin, kEast, kNorth}) {
            BuildOn(tile, true);
        }
        for (CampScript* camp : All<CampScript>()) {
            // Emptied so that whatever the camps hold after the next entry comes from the absence
            // alone.
            camp->SetUnitCount(0);
        }
        // This is the moment the absence is counted from. A negative span puts it in the future,
        // which is how the test of the clock set back uses it.
        SaveFile::Save("LastTimeInBase", Engine::DateTime::Now() - away);
        Frames(1);
        // Leaves the base without entering it again; the test does that itself and sees the units
        // dealt out.
        app.Scenes().UnloadAll();
        Frames(1);
    }
    static std::vector<int> CampCounts() {
        std::vector<int> counts;
        for (CampScript* camp : All<CampScript>()) {
            counts.push_back(camp->UnitCount());
        }
        return counts;
    }
};

TEST_F(OfflineBase, TenMinutesAwayFillEachOfThreeCampsToItsCap) {
    ThreeCampsAway(Engine::TimeSpan::FromMinutes(10));
    EnterBase();
    // Ten minutes at five a minute would be 50 units for each camp, which the cap cuts to 25.
    EXPECT_EQ(CampCounts(), (std::vector<int>{25, 25, 25}));
    EXPECT_EQ(SaveFile::Load<std::vector<int>>("SavedCampUnitCount"), (std::vector<int>{25, 25, 25}));
}

TEST_F(OfflineBase, AnAbsenceOfCenturiesFillsTheCampsWithoutOverflowing) {
    // About 47 billion seconds, or 788 million minutes at 15 units each. Both products are far
    // beyond a 32-bit integer, so the amount has to be limited before it is turned into one.
    ThreeCampsAway(Engine::TimeSpan::FromDays(365.0 * 1500.0));
    EnterBase();
    EXPECT_EQ(CampCounts(), (std::vector<int>{25, 25, 25}));
}

TEST_F(OfflineBase, AClockSetBackAddsNothing) {
    // The stored time lies half an hour ahead, so the time gone is negative. It must neither add
    // units nor take any.
    ThreeCampsAway(-Engine::TimeSpan::FromMinutes(30));
    EnterBase();
    EXPECT_EQ(CampCounts(), (std::vector<int>{0, 0, 0}));
}

TEST_F(BaseBuild, ProductionWithoutAnyCampIsSkipped) {
    // A saved rate with no camp behind it: there is something to deal out but nobody to share it
    // between.
    BaseUnitHelper::SetUnitGenerateCount(15);
    SaveFile::Save("LastTimeInBase", Engine::DateTime::Now() - Engine::TimeSpan::FromMinutes(10));
    EnterBase();
    EXPECT_TRUE(All<CampScript>().empty());
    EXPECT_EQ(BuildControl::UnitCount(), 0);
}

// The units dealt out on entering the base are stored with the clock: a game killed in the base
// finds them again.
TEST_F(OfflineBase, CampUnitsDealtOnEntrySurviveTheGameBeingKilledInTheBase) {
    ThreeCampsAway(Engine::TimeSpan::FromMinutes(10));
    // Closed before the fork, so that the child opens the folder for itself and the two processes
    // do not share one open storage.
    Engine::Storage::Close();
    int ready[2];
    // The pipe makes the parent wait until the child has entered the base and run its first
    // frames; without it the kill could come before the units are dealt.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game in the base until it is killed.
        close(ready[0]);
        Engine::Storage::Open(dataDir.Path());
        app.Scenes().SetBuildList({"Base Build"});
        app.Scenes().LoadSceneNow(0);
        app.RunFrames(3);
        const char done = 1;
        [[maybe_unused]] const auto written = write(ready[1], &done, 1);
        // The child never returns into the test runner. It stays in the base until it is killed,
        // so no closing code gets a chance to save for it.
        for (;;) {
            app.RunFrames(1);
        }
    }
    // With the parent's own writing end closed, read returns 0 if the child dies early; otherwise
    // it would wait for ever.
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    // SIGKILL cannot be caught, so only what was already stored survives.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Tells the intended kill from a child that ended or crashed by itself.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    Engine::Storage::Open(dataDir.Path());
    EnterBase();
    // The first entry has moved the clock on, so this one finds almost no time gone. The 25 units
    // have to come from the stored counts.
    EXPECT_EQ(CampCounts(), (std::vector<int>{25, 25, 25}));
}

TEST_F(BaseBuild, ACampsProductionFollowsItsRate) {
    struct Case {
        int rate;
        int interval;
    };
    EnterBase();
    auto& probe = Engine::GameObject::Create("Probe").AddComponent<CampScript>();
    // The interval is 60 divided by the rate in whole seconds: 60 / 7 gives 8. A rate of 100 would
    // give 0 and is raised to 1, while a rate of 0 keeps 0 and means no production.
    for (const Case& c : {Case{0, 0}, Case{5, 12}, Case{7, 8}, Case{60, 1}, Case{100, 1}}) {
        probe.UnitPerMinute = c.rate;
        EXPECT_EQ(probe.TimeToSpawn(), c.interval) << c.rate;
    }
    Engine::Object::Destroy(&probe.GetGameObject());
    BuildOn(kOrigin, true);
    CampScript& camp = *All<CampScript>()[0];
    camp.UnitPerMinute = 0;
    Seconds(3.0);
    EXPECT_EQ(camp.UnitCount(), 0);
    camp.UnitPerMinute = 100;
    Seconds(2.5);
    // Two and a half seconds at one unit a second give two or three, depending on where the camp's
    // timer stood when the rate changed.
    EXPECT_GE(camp.UnitCount(), 2) << "a fast camp makes a unit every second, never more often";
    EXPECT_LE(camp.UnitCount(), 3);
}

TEST_F(BaseBuild, ACampFullToItsCapShowsItAndATapHandsItsUnitsToTheBar) {
    const auto& base = EnterBase();
    BuildOn(kOrigin, true);
    CampScript& camp = *All<CampScript>()[0];
    // More than the cap is cut to 25, and the sign for a full camp comes on.
    camp.SetUnitCount(30);
    EXPECT_EQ(camp.UnitCount(), 25);
    EXPECT_TRUE(camp._unitMaxGM->ActiveSelf());
    camp.SetUnitCount(-1);
    EXPECT_EQ(camp.UnitCount(), 0);
    camp.SetUnitCount(7);
    TapAt(camp.GetTransform().Position());
    EXPECT_EQ(camp.UnitCount(), 0);
    // The camp put 5 units on the bar when it was built, and the tap adds the 7 waiting ones.
    EXPECT_EQ(base.unitCount->GetText(), "12/15");
}

// The count plates over the camps on the screen.
std::vector<Engine::Text*> CampCountTexts() {
    std::vector<Engine::Text*> texts;
    for (Engine::Text* text : Engine::GameObject::FindObjectsOfType<Engine::Text>()) {
        // A text at the top of the hierarchy has no parent, so that is checked before the name is
        // read.
        if (text->GetTransform().Parent() != nullptr &&
            text->GetTransform().Parent()->GetGameObject().Name() == "CampCount") {
            texts.push_back(text);
        }
    }
    return texts;
}

TEST_F(BaseBuild, EachCampShowsItsWaitingUnitsOverItOnTheScreenAndAMergedAwayCampsCountGoes) {
    EnterBase();
    BuyTile(kEast);
    BuildOn(kOrigin, true);
    BuildOn(kEast, true);
    std::vector<CampScript*> camps = All<CampScript>();
    ASSERT_EQ(camps.size(), 2u);
    ASSERT_EQ(CampCountTexts().size(), 2u);
    // Different numbers, so that two plates swapped between the camps would be noticed.
    camps[0]->SetUnitCount(7);
    camps[1]->SetUnitCount(3);
    Frames(1);
    for (CampScript* camp : camps) {
        Engine::Text& count = *camp->_textUnitCount;
        EXPECT_EQ(count.GetText(), std::to_string(camp->UnitCount()));
        const Vector3 plate = count.GetTransform().Parent()->Position();
        // The plate has to lie within a pixel of the screen point 1.7 units above its camp.
        const Vector3 over = Tilefleet::Content::BaseBuildScene::Last().camera->WorldToScreenPoint(
            camp->GetTransform().Position() + Vector3(0.0f, 1.7f, 0.0f));
        EXPECT_NEAR(plate.x, over.x, 1.0f);
        EXPECT_NEAR(plate.y, over.y, 1.0f);
    }
    Drag(kEast + Vector3(0.0f, 0.5f, 0.0f), kOrigin);
    ASSERT_EQ(All<CampScript>().size(), 1u);
    EXPECT_EQ(CampCountTexts().size(), 1u) << "one plate for the one camp left";
}

TEST_F(BaseBuild, ACampCountWrittenPastTheEndOfTheListGrowsIt) {
    // The list is static and may still hold counts from an earlier scene, so it is emptied first.
    BuildControl::SavedCampUnitCount.clear();
    // Writing index 3 of an empty list fills indexes 0 to 2 with 0.
    BuildControl::StoreCampUnitCount(3, 7);
    EXPECT_EQ(BuildControl::SavedCampUnitCount, (std::vector<int>{0, 0, 0, 7}));
}

TEST_F(BaseBuild, EnteringTheBaseFreesACameraLeftLockedByADrag) {
    // Both flags are static and outlive the scene, so a drag cut off by leaving would otherwise
    // keep the camera locked on the next entry.
    CameraSwipeMove::CanMove = false;
    CameraSwipeMove::IsMove = true;
    EnterBase();
    EXPECT_TRUE(CameraSwipeMove::CanMove);
    EXPECT_FALSE(CameraSwipeMove::IsMove);
}

TEST_F(BaseBuild, FiveMovingFingersOpenTheBonusSceneOnce) {
    app.Scenes().SetBuildList({"Base Build", "New_Bonus"});
    // A manager kept across loads, so a second shortcut would show.
    Engine::GameObject& keeper = Engine::GameObject::Create("Keeper");
    keeper.AddComponent<BuildSceneManager>();
    Engine::GameObject::DontDestroyOnLoad(keeper);
    // The shortcut is counted by the line it logs, so the capture has to start before the fingers
    // go down.
    Engine::LogCapture log;
    for (int finger = 0; finger < 5; ++finger) {
        Engine::InputInjector::BeginTouch(finger, {100.0f + 100.0f * static_cast<float>(finger), 500.0f});
    }
    Frames(3);
    EXPECT_EQ(log.Count("五个手指触屏！"), 0) << "resting fingers do nothing";
    // The first round puts the fingers where they already are, at 500; the movement begins with
    // the second, five pixels a frame. The remaining rounds are there for a second opening to show
    // up.
    for (int frame = 0; frame < 6; ++frame) {
        for (int finger = 0; finger < 5; ++finger) {
            Engine::InputInjector::MoveTouch(finger, {100.0f + 100.0f * static_cast<float>(finger),
                                                      500.0f + 5.0f * static_cast<float>(frame)});
        }
        Engine::Application::Current().Frame(Engine::Application::kHeadlessFrameSeconds);
    }
    EXPECT_EQ(log.Count("五个手指触屏！"), 1);
}

}  // namespace
