// The building screens as the game builds them: the tower cards' states and counter, the money
// and video upgrades, the info card, and the tower panels, on a real database with the simulated
// SDK (videos last 1 s).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/balance/BuildingsData.h"
#include "content/ui/BuildingScreenBuilder.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/balance/AddTowerPanel.h"
#include "game/balance/Money.h"
#include "game/balance/PPSave.h"
#include "game/balance/TowerUpgradeUiHandler.h"
#include "game/balance/UnlockableEntities.h"
#include "game/balance/UpgradeCardBig.h"
#include "tests/balance/ProgressKit.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/TempDir.h"

using Engine::GameObject;
using Engine::Prefs;
using Tilefleet::Content::BuildingScreenBuilder;
using Voral::Balance::Personality;
using Voral::Balance::PPSave;
using Voral::Balance::TowerUpgradeUiHandler;
using Voral::Balance::UnlockableEntities;
using Voral::Currency::Money;

namespace {

// An empty reference counts as hidden. Only the object's own switch is read, so a hidden parent
// makes no difference.
bool Shown(const Engine::Ref<GameObject>& object) {
    return object && object->ActiveSelf();
}

// Which of the card's five buttons shows.
std::string StateOf(const TowerUpgradeUiHandler& card) {
    // Names are added up instead of stopping at the first, so two buttons showing at once give a
    // text such as "money video " and fail an exact comparison. Each name ends in a blank, which
    // the expected texts include.
    std::string state;
    state += Shown(card._gTLockedButtonObj) ? "locked " : "";
    state += Shown(card._gTUnlockButtonObj) ? "unlock " : "";
    state += Shown(card._gTMoneyUpgradeButtonObj) ? "money " : "";
    state += Shown(card._gTAdsUpgradeButtonObj) ? "video " : "";
    state += Shown(card._gTMaxLevelButtonObj) ? "max " : "";
    return state;
}

// Runs the real screens on a database in a temporary folder. Tests set Level and money first, then
// open the screens, and look at the cards through `cards`.
class TowerCards : public Tests::PublisherFixture {
protected:
    TowerCards() {
        Engine::Storage::Open(dataDir.Path());
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        CreateBridge();
    }
    ~TowerCards() override { Engine::Storage::Close(); }

    // Makes one card for each basic building and each one of the order. The basic ones come first,
    // so with two of them the first building of the order is cards[2].
    UnlockableEntities& Open(const Voral::Balance::BuildingProgression& progression) {
        const int count =
            static_cast<int>(progression.BasicBuildings.size() + progression.UnlockOrder.size());
        layout = BuildingScreenBuilder::Build(count);
        UnlockableEntities& manager = GameObject::Create("UnlockableEntities")
                                          .AddComponent<UnlockableEntities>(progression, layout.cards);
        for (auto* card :
             layout.cards.TowerCardsGridOrigin->GetComponentsInChildren<TowerUpgradeUiHandler>()) {
            cards.push_back(card);
        }
        return manager;
    }
    // The game's progression with the player's first building of the order at `level`.
    UnlockableEntities& WithFirstTowerAt(int level) {
        // The manager has to exist first because it gives access to the progress store. The
        // level-ups count from 0, so `level` of them end exactly at `level`, and Setup then brings
        // the cards up to date.
        UnlockableEntities& manager = Open(game);
        int player = 0;
        int enemies = 0;
        for (int i = 0; i < level; ++i) {
            manager.GetSave().LevelupBuilding(Personality::Player, game.UnlockOrder[0], player, enemies,
                                              true);
        }
        manager.Setup();
        return manager;
    }
    void Click(const Engine::Ref<Engine::Button>& button) { button->OnClick.Raise(); }

    Tests::TempDir dataDir;
    Voral::Balance::BuildingProgression game = Tilefleet::Content::BuildingsData::Authored().Progression;
    BuildingScreenBuilder::Layout layout;
    std::vector<TowerUpgradeUiHandler*> cards;
};

// Of 2 basic and 11 ordered buildings, the two basic ones and A are unlocked, hence 3/13. Unlock
// numbers count from 1: at level 2, B is number 2 and can be unlocked, while C is number 3, stays
// locked and names level 3.
TEST_F(TowerCards, TheCounterCountsUnlockedOfAllAndALockedCardNamesItsUnlockLevel) {
    Voral::Balance::BuildingProgression thirteen = game;
    thirteen.BasicBuildings = Tests::Buildings({"Hut", "Forge"});
    thirteen.UnlockOrder = Tests::Buildings({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"});
    thirteen.Cards.cards.clear();
    Prefs::SetInt(PPSave::kLevelKey, 2);
    Money::SetSoftCurrency(50);
    UnlockableEntities& manager = Open(thirteen);
    manager.UnlockBuilding(thirteen.UnlockOrder[0], Personality::Player);
    manager.Setup();

    EXPECT_EQ(layout.cards.UnlockedTowersCounterText->GetText(), "3/13");
    ASSERT_EQ(cards.size(), 13u);
    const TowerUpgradeUiHandler& third = *cards[2 + 2];
    EXPECT_EQ(StateOf(third), "locked ");
    EXPECT_EQ(third._tTowerUnlockLevel->GetText(), "当前等级 3");
    EXPECT_EQ(StateOf(*cards[2 + 1]), "unlock ") << "unlock number 2 at level 2";
    EXPECT_EQ(StateOf(*cards[2]), "money ") << "level 1 and 50 money";
}

// The price at level 4 is 200 and the player has exactly that, so equality is enough. The purchase
// leaves 0 money and level 5, where no further upgrade is offered. The basic card was not clicked
// but must turn from money to video, as its own price can no longer be paid.
TEST_F(TowerCards, ALevelFourUpgradeAtExactly200MoneyReachesTheMaximumAndRefreshesTheOtherCards) {
    Prefs::SetInt(PPSave::kLevelKey, 5);
    Money::SetSoftCurrency(200);
    UnlockableEntities& manager = WithFirstTowerAt(4);
    TowerUpgradeUiHandler& card = *cards[2];
    ASSERT_EQ(StateOf(card), "money ");
    EXPECT_EQ(card._tTowerUpgradePrice->GetText(), "200");
    ASSERT_EQ(StateOf(*cards[0]), "money ") << "a basic building at level 1";

    Click(card._bTMoneyUpgrade);
    EXPECT_EQ(manager.TowerUpgadeLevel(game.UnlockOrder[0]), 5);
    EXPECT_EQ(Money::SoftCurrency(), 0);
    EXPECT_EQ(StateOf(card), "max ");
    EXPECT_EQ(card._tTowerUpgradesLevel->GetText(), "5");
    EXPECT_EQ(StateOf(*cards[0]), "video ") << "refreshed with no money left";
}

// The card is drawn with 200 money and the amount is then lowered without a frame in between. The
// money button is therefore still there to click, and the purchase itself has to check the amount
// again.
TEST_F(TowerCards, AMoneyUpgradeThatFallsShortWritesNothing) {
    Prefs::SetInt(PPSave::kLevelKey, 5);
    Money::SetSoftCurrency(200);
    UnlockableEntities& manager = WithFirstTowerAt(4);
    TowerUpgradeUiHandler& card = *cards[2];
    Money::SetSoftCurrency(199);
    // Writes out the setup, so any write still pending after the click must come from the click.
    Engine::Storage::Flush();
    Click(card._bTMoneyUpgrade);
    EXPECT_EQ(manager.TowerUpgadeLevel(game.UnlockOrder[0]), 4);
    EXPECT_EQ(Money::SoftCurrency(), 199);
    EXPECT_FALSE(Engine::Storage::HasPendingWrites());
    EXPECT_EQ(card._tTowerUpgradesLevel->GetText(), "4");
}

// At level 2 the upgrade costs 100. With 99 the card offers the video, and with 100 it changes on
// the next frame without another call of Setup.
TEST_F(TowerCards, TheUpgradeButtonsFollowTheMoneyOnTheNextFrame) {
    Prefs::SetInt(PPSave::kLevelKey, 5);
    Money::SetSoftCurrency(99);
    WithFirstTowerAt(2);
    TowerUpgradeUiHandler& card = *cards[2];
    EXPECT_EQ(StateOf(card), "video ");
    Money::SetSoftCurrency(100);
    Frames(1);
    EXPECT_EQ(StateOf(card), "money ");
    EXPECT_EQ(card._tTowerUpgradePrice->GetText(), "100");
}

// A building at level 2 shows 150% now and 175% next. At the top level there is no next value, so
// only one field stays, with the top value of 225%. With no money the video button is the one on
// offer.
TEST_F(TowerCards, TheInfoCardShowsTheParameterNowAndNextAndOnlyTheNextAtTheTop) {
    Prefs::SetInt(PPSave::kLevelKey, 5);
    Money::SetSoftCurrency(0);
    WithFirstTowerAt(2);
    Voral::Balance::UpgradeCardBig& info = *layout.info;
    Click(cards[2]->_bBInfo);
    ASSERT_TRUE(info.GetGameObject().ActiveSelf());
    EXPECT_EQ(info.NameText->GetText(), "Vent");
    EXPECT_EQ(info.CValueText->GetText(), "150%");
    EXPECT_EQ(info.NValueText->GetText(), "175%");
    EXPECT_TRUE(info.ADUButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(info.MUButton->GetGameObject().ActiveSelf());

    // Gives the card level 5 directly, without changing the stored progress. Both upgrade buttons
    // must give way to the placeholder.
    info.SetValues(info.SelectedBuildingIndex(), 5);
    EXPECT_FALSE(info.CValueText->GetGameObject().ActiveSelf());
    EXPECT_EQ(info.NValueText->GetText(), "225%");
    EXPECT_FALSE(info.ADUButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(info.MUButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(info.MaxLevelButtonPlaceholder->ActiveSelf());
}

// Adds the panel that offers a tower for a video, on top of the same database and simulated SDK.
class TowerPanel : public TowerCards {
protected:
    // The panel's type, its buildings and Level are all set before the frame runs, because that
    // frame is where the panel picks its building or hides itself.
    AddTowerPanel& Panel(int level) {
        Open(game);
        Prefs::SetInt(PPSave::kLevelKey, level);
        auto& panel = GameObject::Create("TowerPanel").AddComponent<AddTowerPanel>();
        panel.type = 2;
        panel.buildings = Tilefleet::Content::BuildingsData::Authored().Buildings;
        Frames(1);
        return panel;
    }
};

// For type 2 at level 1 the choice is index 5, the sixth building. AddTower hides the panel at
// once, but the stored index stays 0 while the video plays; 1.2 s is enough for the 1 s video to
// finish and raise it to 1.
TEST_F(TowerPanel, TypeTwoAtLevelOneOffersTheSixthBuildingAndCountsItOnlyWhenTheVideoEnds) {
    AddTowerPanel& panel = Panel(1);
    ASSERT_TRUE(panel.Building());
    EXPECT_EQ(panel.Building()->AssetName(), panel.buildings[5].AssetName());
    panel.AddTower();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(Prefs::GetInt(AddTowerPanel::kTowerIndexKey), 0);
    Seconds(1.2);
    EXPECT_EQ(Prefs::GetInt(AddTowerPanel::kTowerIndexKey), 1);
}

// Level 4 has no entry for type 2, so the panel hides itself on its first frame instead of
// offering a building.
TEST_F(TowerPanel, TypeTwoPastTheEndOfItsListShowsNoPanel) {
    AddTowerPanel& panel = Panel(4);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
}

}  // namespace
