// The scene's building progression: registration, the first start, the screen's cards and
// counters, the unlock decisions after passed stages, upgrades for money, and unlocks and upgrades
// by rewarded video through the ad facade and the simulated SDK.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/balance/BuildingsData.h"
#include "engine/log/LogCapture.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/balance/PPSave.h"
#include "game/balance/UnlockableEntities.h"
#include "game/publisher/AdvertManager.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/TempDir.h"

using Engine::GameObject;
using Engine::Prefs;
using Tilefleet::Content::BuildingsData;
using Voral::Balance::BuildingProgression;
using Voral::Balance::IBuildingInfoCard;
using Voral::Balance::ITowerUpgradeCard;
using Voral::Balance::Personality;
using Voral::Balance::PPSave;
using Voral::Balance::UnlockableEntities;
using Voral::Balance::Unlockables::UnlockableBuilding;
using Voral::Currency::Money;

namespace {

// A tower card that remembers what the manager told it.
class CardProbe : public Engine::Component, public ITowerUpgradeCard {
public:
    // Keeps plain copies of what a setup passes in, so a test can compare them after the call, and
    // counts the calls so that a repeated setup shows.
    void SetupUI(UnlockableEntities&, const UnlockableBuilding& tower, const std::string& towerName,
                 int towerUpgradeLevel, int towerUnlockLevel, const std::string& towerIcon,
                 int currentLevel) override {
        ++setups;
        shown =
            Shown{tower.AssetName(), towerName, towerUpgradeLevel, towerUnlockLevel, towerIcon, currentLevel};
    }
    // A test plays the player's tap by calling the stored functions. They are empty until the
    // manager has set the card up, so tests assert them first.
    void SetupCallbacks(UnlockTower unlockTower, UpgradeTower upgradeTower) override {
        unlock = std::move(unlockTower);
        upgrade = std::move(upgradeTower);
    }
    void UpdateUiAfterUpgrade() override { ++refreshes; }
    void Hide() override { GetGameObject().SetActive(false); }

    // level is the tower's own upgrade level, currentLevel the value of the Level key: with a
    // stored tower level of 3 and Level at 2 a card receives 3 and 2. An empty optional means that
    // SetupUI has not run.
    struct Shown {
        std::string assetName;
        std::string name;
        int level;
        int unlockNumber;
        std::string icon;
        int currentLevel;
    };
    std::optional<Shown> shown;
    UnlockTower unlock;
    UpgradeTower upgrade;
    int refreshes = 0;
    int setups = 0;
};

// An info card that keeps the two upgrade functions it is given and records the page and level it
// is told to show. Values of -1 mean that it was not opened yet; a refused upgrade adds nothing to
// afterUpgrade.
class InfoCardProbe : public Engine::Component, public IBuildingInfoCard {
public:
    void Setup(MoneyUpgrade onClickMUpgrade, VideoUpgrade onClickADUpgrade, UnlockableEntities&) override {
        moneyUpgrade = std::move(onClickMUpgrade);
        videoUpgrade = std::move(onClickADUpgrade);
    }
    void SetValues(int i, int level) override { values = {i, level}; }
    void AfterUpgrade(int cLevel) override { afterUpgrade.push_back(cLevel); }

    MoneyUpgrade moneyUpgrade;
    VideoUpgrade videoUpgrade;
    std::pair<int, int> values{-1, -1};
    std::vector<int> afterUpgrade;
};

// The game's building progression on a real database, with the publisher layer and its simulated
// SDK, whose videos last 1 s.
class ProgressScene : public Tests::PublisherFixture {
protected:
    // Members are constructed before this body runs, so dataDir has its path when the storage
    // opens on it. The two events are static and outlive a test, so handlers of an earlier one
    // must not be left in them.
    ProgressScene() {
        Engine::Storage::Open(dataDir.Path());
        UnlockableEntities::OnRewardVideoTaken.Clear();
        UnlockableEntities::OnBuildingUnlockedByAds.Clear();
    }
    // Handlers added by a test capture its local variables by reference, and those are gone by
    // now, so the events are emptied. The storage closes while dataDir still exists, because
    // members are destroyed after this body.
    ~ProgressScene() override {
        UnlockableEntities::OnRewardVideoTaken.Clear();
        UnlockableEntities::OnBuildingUnlockedByAds.Clear();
        Engine::Storage::Close();
    }

    // Installs the SDK with the settings as they are at this moment, then creates the bridge. A
    // setting changed for a test has to be set before this call.
    void StartSdk() {
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        CreateBridge();
    }

    // The screen is filled while the manager is created, so saved values that the cards should
    // show are written before this call. The default screen gives a manager without cards, enough
    // for testing unlock decisions.
    UnlockableEntities& Manager(UnlockableEntities::BuildingScreen screen = {}) {
        return GameObject::Create("UnlockableEntities")
            .AddComponent<UnlockableEntities>(progression, std::move(screen));
    }

    // A building screen whose grid holds `cardCount` cards.
    UnlockableEntities::BuildingScreen Screen(int cardCount) {
        UnlockableEntities::BuildingScreen screen;
        GameObject& grid = GameObject::Create("Grid");
        for (int i = 0; i < cardCount; ++i) {
            GameObject& card = GameObject::Create("Card", &grid.GetTransform());
            cards.push_back(&card.AddComponent<CardProbe>());
        }
        screen.TowerCardsGridOrigin = &grid;
        screen.UnlockedTowersCounterText = &GameObject::Create("Counter").AddComponent<Engine::Text>();
        GameObject& marker = GameObject::Create("Marker");
        screen.LockedTowersMarker = &marker;
        screen.LockedTowersMarkerText =
            &GameObject::Create("MarkerText", &marker.GetTransform()).AddComponent<Engine::Text>();
        GameObject& info = GameObject::Create("InfoCard");
        info.SetActive(false);
        infoCard = &info.AddComponent<InfoCardProbe>();
        screen.BInfoUi = infoCard;
        return screen;
    }

    int Level(const UnlockableBuilding& building, Personality side = Personality::Player) {
        return PPSave::Existing()->GetBUpgradeLevel(side, building);
    }
    // Builds the name of a building's saved value from a prefix and its identifier. In these tests
    // pbl_ and ebl_ lead to the level for the player and for the enemies, deub_ to the stages left
    // until the enemies receive the building.
    std::string Key(const char* prefix, const UnlockableBuilding& building) const {
        return prefix + std::to_string(building.UnicUnlockableIdentificator());
    }

    Tests::TempDir dataDir;
    BuildingProgression progression = BuildingsData::Authored().Progression;
    // Refers to the vector inside progression, so it must be declared after it, and it shows the
    // new entries when a test assigns another UnlockOrder.
    const std::vector<UnlockableBuilding>& order = progression.UnlockOrder;
    std::vector<CardProbe*> cards;
    InfoCardProbe* infoCard = nullptr;
};

TEST_F(ProgressScene, WithoutAManagerInTheSceneThereIsNoInstance) {
    try {
        UnlockableEntities::Instance();
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No Unlockable entities instance in scene!");
    }
}

TEST_F(ProgressScene, TheFirstManagerRegistersAndAnotherTakesOverWhenItIsGone) {
    UnlockableEntities& first = Manager();
    UnlockableEntities& second = Manager();
    EXPECT_EQ(&UnlockableEntities::Instance(), &first);
    EXPECT_EQ(&first.GetSave(), &second.GetSave()) << "one store for the process";

    Engine::Object::Destroy(&first.GetGameObject());
    // The destruction takes effect as the frames run, and the first manager gives up the instance
    // then. second has existed all along and takes over without being created again.
    Frames();
    EXPECT_EQ(&UnlockableEntities::Instance(), &second);
    second.Clear();
    EXPECT_EQ(second.PassedStagesCount(), 0);
}

// No keys exist yet, so the manager writes level 1 for both sides while it is created. These
// buildings make up the 2 of 2/8 on the screen, but the store's unlocked count leaves them out and
// stays 0.
TEST_F(ProgressScene, AFirstStartGivesEveryBasicBuildingLevelOneForBothSides) {
    Manager(Screen(8));
    for (const UnlockableBuilding& basic : progression.BasicBuildings) {
        EXPECT_EQ(Level(basic, Personality::Player), 1) << basic.AssetName();
        EXPECT_EQ(Level(basic, Personality::Enemies), 1) << basic.AssetName();
        Engine::Storage::Flush();
        EXPECT_EQ(Prefs::GetInt(Key("pbl_", basic)), 1);
        EXPECT_EQ(Prefs::GetInt(Key("ebl_", basic)), 1);
    }
    EXPECT_EQ(PPSave::Existing()->GetUnlockedCount(Personality::Player), 0)
        << "basic buildings are no unlocks";
}

TEST_F(ProgressScene, TheScreenShowsEveryBuildingOnItsCardAndHidesTheCardsBeyond) {
    Prefs::SetInt("Level", 2);
    // Stores a level without a pub_ key. That is enough for order[0] to count in 3/8 beside the
    // two basic buildings, while the marker still shows 2: both buildings the enemies hold count
    // as not unlocked by the player.
    Prefs::SetInt(Key("pbl_", order[0]), 3);
    UnlockableEntities::BuildingScreen screen = Screen(10);
    Manager(screen);

    ASSERT_TRUE(cards[0]->shown.has_value());
    EXPECT_EQ(cards[0]->shown->assetName, progression.BasicBuildings[0].AssetName());
    EXPECT_EQ(cards[0]->shown->unlockNumber, 0);
    EXPECT_EQ(cards[0]->shown->level, 1);
    // Basic buildings take cards 0 and 1 with unlock number 0. Entry i of the order is on card i +
    // 2 with number i + 1: order[0] is number 1 on card 2, order[2] number 3 on card 4.
    ASSERT_TRUE(cards[2]->shown.has_value());
    EXPECT_EQ(cards[2]->shown->assetName, order[0].AssetName());
    EXPECT_EQ(cards[2]->shown->name, order[0].Name());
    EXPECT_EQ(cards[2]->shown->icon, order[0].UiIcon);
    EXPECT_EQ(cards[2]->shown->level, 3);
    EXPECT_EQ(cards[2]->shown->unlockNumber, 1);
    EXPECT_EQ(cards[2]->shown->currentLevel, 2);
    EXPECT_EQ(cards[4]->shown->unlockNumber, 3) << "the third building of the order";
    EXPECT_TRUE(cards[7]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cards[8]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cards[9]->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.UnlockedTowersCounterText->GetText(), "3/8");
    EXPECT_TRUE(screen.LockedTowersMarker->ActiveSelf());
    EXPECT_EQ(screen.LockedTowersMarkerText->GetText(), "2") << "the enemies have the first two";
}

TEST_F(ProgressScene, AGridWithTooFewCardsIsNotBuilt) {
    Engine::LogCapture log;
    // Eight buildings meet seven cards. The number is checked before card 0 is filled. While the
    // manager is created the failure ends in the log; a direct Setup() passes the exception to its
    // caller.
    UnlockableEntities& manager = Manager(Screen(7));
    EXPECT_TRUE(log.Contains("Not enough tower cards in ui", Engine::LogKind::Error));
    EXPECT_FALSE(cards[0]->shown.has_value());
    EXPECT_THROW(manager.Setup(), std::logic_error);
}

TEST_F(ProgressScene, ABadgeIsHiddenWhileThePlayerHasEveryBuildingTheEnemiesHave) {
    UnlockableEntities::BuildingScreen screen = Screen(8);
    UnlockableEntities& manager = Manager(screen);
    EXPECT_FALSE(screen.LockedTowersMarker->ActiveSelf());
    EXPECT_EQ(screen.UnlockedTowersCounterText->GetText(), "2/8");

    UnlockableEntities::UnlockBuildingImmediately(order[1], Personality::Enemies);
    manager.CheckoutLockedBuildingsCount();
    EXPECT_TRUE(screen.LockedTowersMarker->ActiveSelf());
    EXPECT_EQ(screen.LockedTowersMarkerText->GetText(), "1");
}

TEST_F(ProgressScene, ABuildingThatWaitsTwoStagesIsReadyOnTheSecondAndTheCountStartsAgain) {
    // The order is replaced before the manager is made from progression. Slow waits for two
    // stages: the first pass raises the count to 1, the second reports it ready and sets the count
    // to 0. No handler unlocks it, so passes three and four repeat this.
    progression.UnlockOrder = {UnlockableBuilding("Slow"), UnlockableBuilding("Next")};
    progression.UnlockOrder[0].stagesToUnlock = 2;
    UnlockableEntities& manager = Manager();
    std::vector<std::string> journal;
    manager.OnBuildingIsNotReadyToUnlock.Add(
        [&](const UnlockableBuilding& b) { journal.push_back("wait " + b.AssetName()); });
    manager.OnBuildingReadyToUnlock.Add(
        [&](const UnlockableBuilding& b) { journal.push_back("ready " + b.AssetName()); });
    manager.OnNothingToUnlock.Add([&] { journal.push_back("nothing"); });

    manager.OnStagePassed();
    EXPECT_EQ(manager.PassedStagesCount(), 1);
    manager.OnStagePassed();
    EXPECT_EQ(manager.PassedStagesCount(), 0);
    manager.OnStagePassed();
    EXPECT_EQ(manager.PassedStagesCount(), 1);
    manager.OnStagePassed();
    // Level 2 lies past the two entries of the order, so the last two passes find no candidate.
    Prefs::SetInt("Level", 2);
    manager.OnStagePassed();
    manager.OnStagePassed();
    EXPECT_THAT(journal, testing::ElementsAre("wait Slow", "ready Slow", "wait Slow", "ready Slow", "nothing",
                                              "nothing"));
}

TEST_F(ProgressScene, APassedStageCountsTheDelayedUnlocksDown) {
    UnlockableEntities& manager = Manager();
    // Scheduled for one stage, so a single pass is enough. order[5] is the last of the six, which
    // shows that the countdown does not wait for the buildings before it.
    manager.GetSave().UnlockBuildingWithDelay(Personality::Enemies, order[5].UnicUnlockableIdentificator(),
                                              1);
    manager.OnStagePassed();
    EXPECT_TRUE(manager.GetSave().IsUnlocked(Personality::Enemies, order[5]));
}

struct MoneyUpgradeCase {
    int money;
    bool upgraded;
    int levelAfter;
    int moneyAfter;
    // What the callback receives: the new level and success. A refusal reports level 0, not the
    // level 4 that the building keeps.
    std::pair<int, bool> finished;
};

void PrintTo(const MoneyUpgradeCase& upgrade, std::ostream* out) {
    *out << upgrade.money << " money";
}

class ProgressSceneMoneyUpgrade : public ProgressScene,
                                  public testing::WithParamInterface<MoneyUpgradeCase> {};

TEST_P(ProgressSceneMoneyUpgrade, AtLevelFourCostsTwoHundred) {
    const MoneyUpgradeCase& upgrade = GetParam();
    Prefs::SetInt(Key("pub_", order[0]), 1);
    Prefs::SetInt(Key("pbl_", order[0]), 4);
    Prefs::SetInt("Money", upgrade.money);
    UnlockableEntities& manager = Manager(Screen(8));
    // Writes out what the preparation and the manager's start left pending, so the later check
    // sees the writes of the upgrade alone.
    Engine::Storage::Flush();
    std::optional<std::pair<int, bool>> finished;

    ASSERT_EQ(manager.UpgradePrice(4), 200);
    ASSERT_EQ(manager.MaxLevel(), 5);
    ASSERT_TRUE(cards[2]->upgrade);
    EXPECT_EQ(cards[2]->upgrade(order[0], manager.UpgradePrice(4),
                                [&](int level, bool ok) { finished = std::pair(level, ok); }),
              upgrade.upgraded);
    EXPECT_EQ(finished, upgrade.finished);
    EXPECT_EQ(Money::SoftCurrency(), upgrade.moneyAfter);
    EXPECT_EQ(manager.TowerUpgadeLevel(order[0]), upgrade.levelAfter);
    EXPECT_EQ(Prefs::GetInt(Key("pbl_", order[0])), upgrade.levelAfter);
    EXPECT_EQ(Engine::Storage::HasPendingWrites(), false) << "flushed, or nothing written";
    // A paid upgrade refreshes the whole grid once, not just the card that was tapped; a refusal
    // refreshes none.
    for (const CardProbe* card : cards) {
        EXPECT_EQ(card->refreshes, upgrade.upgraded ? 1 : 0);
    }
}

// An equal amount meets the price: 200 - 200 leaves 0 and gives level 5, the highest. 199 is one
// short and keeps both money and level.
INSTANTIATE_TEST_SUITE_P(ProgressScene, ProgressSceneMoneyUpgrade,
                         testing::Values(MoneyUpgradeCase{200, true, 5, 0, {5, true}},
                                         MoneyUpgradeCase{199, false, 4, 199, {0, false}}));

TEST_F(ProgressScene, TheInfoCardOpensAtItsBuildingsPageAndFollowsAnUpgrade) {
    Prefs::SetInt("Money", 120);
    UnlockableEntities& manager = Manager(Screen(8));
    const UnlockableBuilding& basic = progression.BasicBuildings[1];

    manager.OpenBuildingInfoUi(basic, 1);
    EXPECT_TRUE(infoCard->GetGameObject().ActiveSelf());
    // The page number is the building's id in progression.Cards, and handing that id back names
    // the building to upgrade. Level 2 costs 50, so 120 becomes 70, which does not cover level 3.
    EXPECT_EQ(infoCard->values, std::pair(progression.Cards.GetIdByReference(basic), 1));
    infoCard->moneyUpgrade(infoCard->values.first, 1);
    EXPECT_THAT(infoCard->afterUpgrade, testing::ElementsAre(2));
    EXPECT_EQ(Money::SoftCurrency(), 70);
    infoCard->moneyUpgrade(infoCard->values.first, 2);
    EXPECT_THAT(infoCard->afterUpgrade, testing::ElementsAre(2)) << "70 money do not pay for level 3";
    EXPECT_EQ(manager.TowerUpgadeLevel(basic), 2);
    EXPECT_THROW(manager.OpenBuildingInfoUi(UnlockableBuilding("Ghost"), 1), std::logic_error);
}

TEST_F(ProgressScene, BuyingTheOfferedTowerByVideoSchedulesTheEnemiesAtOnceAndGivesThePlayerLevelOne) {
    StartSdk();
    UnlockableEntities& manager = Manager(Screen(8));
    int watched = 0;
    int taken = 0;
    std::vector<std::string> rafts;
    manager.OnAdsSuccessfullyWatched.Add([&] { ++watched; });
    UnlockableEntities::OnRewardVideoTaken.Add([&] { ++taken; });
    UnlockableEntities::OnBuildingUnlockedByAds.Add(
        [&](const UnlockableBuilding& b) { rafts.push_back(b.RaftTemplate); });
    Engine::LogCapture log;

    // With true as the last argument the effects come in two steps. At once OnRewardVideoTaken
    // fires and a delay of 3 stages is stored for the enemies; the player's unlock, level 1 and
    // the other two events wait for the end of the video.
    EXPECT_TRUE(UnlockableEntities::UnlockBuildingByAds(order[0], nullptr, true));
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(log.Count("升级建筑"), 1);
    EXPECT_EQ(Prefs::GetInt(Key("deub_", order[0])), 3) << "before the video ends";
    EXPECT_FALSE(manager.GetSave().IsUnlocked(Personality::Player, order[0]));
    Seconds(0.5);
    EXPECT_FALSE(manager.GetSave().IsUnlocked(Personality::Player, order[0]));

    Seconds(0.7);
    EXPECT_TRUE(manager.GetSave().IsUnlocked(Personality::Player, order[0]));
    EXPECT_EQ(manager.TowerUpgadeLevel(order[0]), 1);
    EXPECT_EQ(watched, 1);
    EXPECT_THAT(rafts, testing::ElementsAre("Rafts/Vent"));
    EXPECT_FALSE(manager.GetSave().IsUnlocked(Personality::Enemies, order[0]));
    EXPECT_FALSE(Engine::Storage::HasPendingWrites()) << "the unlock is flushed";
    // Three passes use up the stored delay of 3, and then the enemies own the building too.
    for (int stage = 0; stage < 3; ++stage) {
        manager.OnStagePassed();
    }
    EXPECT_TRUE(manager.GetSave().IsUnlocked(Personality::Enemies, order[0]));
}

TEST_F(ProgressScene, ACardsUnlockByVideoTellsTheCardTheNewLevelAndRunsNoOtherCallback) {
    StartSdk();
    Manager(Screen(8));
    int watched = 0;
    UnlockableEntities::Instance().OnAdsSuccessfullyWatched.Add([&] { ++watched; });
    std::optional<int> finished;
    ASSERT_TRUE(cards[3]->unlock);
    // A card's unlock has none of the offer's side effects: no delay is stored for the enemies and
    // OnAdsSuccessfullyWatched stays silent, while the card's own callback receives level 1.
    EXPECT_TRUE(cards[3]->unlock(order[1], [&](int level) { finished = level; }));
    Seconds(1.1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(watched, 0);
    EXPECT_FALSE(Prefs::HasKey(Key("deub_", order[1])));
}

TEST_F(ProgressScene, AnUpgradeByVideoRaisesTheLevelOnlyWhenTheVideoEnds) {
    StartSdk();
    UnlockableEntities& manager = Manager(Screen(8));
    const UnlockableBuilding& basic = progression.BasicBuildings[0];
    std::optional<std::pair<int, bool>> finished;
    // A price of 0 selects the video instead of money, so the call returns true with the level
    // still 1. The raise, the callback and the refresh of the cards follow when the video ends.
    EXPECT_TRUE(
        manager.UpgradeBuilding(basic, 0, [&](int level, bool ok) { finished = std::pair(level, ok); }));
    EXPECT_EQ(manager.TowerUpgadeLevel(basic), 1);
    Seconds(1.1);
    EXPECT_EQ(manager.TowerUpgadeLevel(basic), 2);
    EXPECT_EQ(finished, std::pair(2, true));
    EXPECT_EQ(cards[5]->refreshes, 1);
}

// Two ways for a video to be unavailable: the SDK is switched off by its setting before
// StartSdk(), or StartSdk() is not called and there is no bridge.
enum class Refusal { WithoutTheSdk, WithoutABridge };

class ProgressSceneRefusedVideo : public ProgressScene, public testing::WithParamInterface<Refusal> {};

TEST_P(ProgressSceneRefusedVideo, ChangesNothingAndTellsTheCaller) {
    if (GetParam() == Refusal::WithoutTheSdk) {
        SetPublisherSetting("simulatedSdk.enabled", false);
        StartSdk();
    }
    UnlockableEntities& manager = Manager(Screen(8));
    int taken = 0;
    int watched = 0;
    UnlockableEntities::OnRewardVideoTaken.Add([&] { ++taken; });
    manager.OnAdsSuccessfullyWatched.Add([&] { ++watched; });
    Engine::Storage::Flush();
    const UnlockableBuilding& basic = progression.BasicBuildings[0];
    bool finished = false;

    EXPECT_FALSE(UnlockableEntities::UnlockBuildingByAds(order[0], nullptr, true));
    EXPECT_FALSE(manager.UpgradeBuilding(basic, 0, [&](int, bool) { finished = true; }));
    // A reward handler left behind could hand out the unlock after some later ad. The two seconds
    // exceed a video's length and the close call follows, so a late effect would show in the
    // checks below.
    EXPECT_TRUE(Voral::Ads::AdvertManager::OnReward.Empty());
    Seconds(2.0);
    Voral::Ads::AdvertManager::CallToCloseAd();

    EXPECT_FALSE(Engine::Storage::HasPendingWrites()) << "nothing was written";
    EXPECT_FALSE(Prefs::HasKey(Key("deub_", order[0])));
    EXPECT_FALSE(manager.GetSave().IsUnlocked(Personality::Player, order[0]));
    EXPECT_EQ(manager.TowerUpgadeLevel(basic), 1);
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(watched, 0);
    EXPECT_FALSE(finished);
}

INSTANTIATE_TEST_SUITE_P(ProgressScene, ProgressSceneRefusedVideo,
                         testing::Values(Refusal::WithoutTheSdk, Refusal::WithoutABridge),
                         [](const auto& testInfo) {
                             return std::string(testInfo.param == Refusal::WithoutTheSdk ? "WithoutTheSdk"
                                                                                         : "WithoutABridge");
                         });

TEST_F(ProgressScene, ClearingTheProgressSetsTheScreenUpAgain) {
    UnlockableEntities::BuildingScreen screen = Screen(8);
    UnlockableEntities& manager = Manager(screen);
    manager.UnlockBuilding(order[0], Personality::All);
    manager.OnStagePassed();
    // The counter is read after a manual Setup() here. Clear() below needs none, since it sets the
    // screen up itself.
    manager.Setup();
    EXPECT_EQ(screen.UnlockedTowersCounterText->GetText(), "3/8");

    manager.Clear();
    EXPECT_EQ(screen.UnlockedTowersCounterText->GetText(), "2/8");
    EXPECT_EQ(manager.PassedStagesCount(), 0);
    EXPECT_EQ(manager.TowerUpgadeLevel(progression.BasicBuildings[0]), 1)
        << "basic buildings keep their keys";
}

TEST_F(ProgressScene, AManagerThatIsGoneNoLongerListensToTheStore) {
    UnlockableEntities::BuildingScreen screen = Screen(8);
    UnlockableEntities& manager = Manager(screen);
    PPSave& save = manager.GetSave();
    Engine::Object::Destroy(&manager.GetGameObject());
    Frames();
    // The store outlives the manager, so the reference is still valid. Were the manager still
    // subscribed, this would set the cards up a second time; they hang under the grid and survive
    // to be read.
    save.Clear();
    EXPECT_EQ(cards[0]->setups, 1) << "set up once, when the manager was made";
}

}  // namespace
