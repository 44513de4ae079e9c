// Unlock rules, the persisted unlock mask, the list that splits its entries by the mask, and the
// debug tester's keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/log/LogCapture.h"
#include "engine/math/RandomGenerator.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "game/balance/DataSaver.h"
#include "game/balance/unlockables/AlwaysTrueUnlocker.h"
#include "game/balance/unlockables/MoneyUnlocker.h"
#include "game/balance/unlockables/PassedStagesUnlocker.h"
#include "game/balance/unlockables/Tester.h"
#include "game/balance/unlockables/UnlockMask.h"
#include "game/balance/unlockables/UnlockableBuilding.h"
#include "game/balance/unlockables/UnlockableSkin.h"
#include "game/balance/unlockables/UnlockablesList.h"
#include "tests/balance/ProgressKit.h"

using Engine::Prefs;
using namespace Voral::Balance::Unlockables;

namespace {

std::vector<std::string> Names(const UnlockablesList::Entries& entries) {
    std::vector<std::string> names;
    for (const UnlockableBase* entry : entries) {
        names.push_back(entry->AssetName());
    }
    return names;
}

// One question to one unlocker. make builds a fresh unlocker for the run, because agreeing changes
// its state; an empty stateAfter skips the check of what is left, for an unlocker that has nothing
// to use up.
struct UnlockerCase {
    const char* name;
    std::function<std::unique_ptr<Unlocker>()> make;
    const Unlocker::IUnlockParams* asked;
    bool agrees;
    std::function<int(const Unlocker&)> stateAfter;
    int expectedState;
};

void PrintTo(const UnlockerCase& unlocker, std::ostream* out) {
    *out << unlocker.name;
}

const UnlockableSkin kSkinOfTen("Gold", 10);
const UnlockableBuilding kTwoStageBuilding = [] {
    UnlockableBuilding building("Tower");
    building.stagesToUnlock = 2;
    return building;
}();

// Casting to a reference throws std::bad_cast when a case pairs the wrong reader with its
// unlocker, so the mistake shows as a failed test.
int MoneyLeft(const Unlocker& unlocker) {
    return dynamic_cast<const MoneyUnlocker&>(unlocker).AvailableMoney;
}
int StagesLeft(const Unlocker& unlocker) {
    return dynamic_cast<const PassedStagesUnlocker&>(unlocker).PassedStages;
}

class Unlockers : public testing::TestWithParam<UnlockerCase> {};

TEST_P(Unlockers, AgreeOnlyToWhatTheirRuleAllowsAndUseUpWhatTheyAgreeTo) {
    std::unique_ptr<Unlocker> unlocker = GetParam().make();
    // The question itself does the spending, so it has to come before the state is read.
    EXPECT_EQ(unlocker->CheckUnlockPossibility(*GetParam().asked), GetParam().agrees);
    if (GetParam().stateAfter) {
        EXPECT_EQ(GetParam().stateAfter(*unlocker), GetParam().expectedState);
    }
}

// Both rules want strictly more than required: 10 money do not buy at cost 10, 11 do and leave 1.
// Stages are not subtracted but used up whole: 3 against a requirement of 2 leave 0, not 1. An
// object without the price or stages a rule asks about is refused and costs nothing.
INSTANTIATE_TEST_SUITE_P(
    UnlockablesList, Unlockers,
    testing::Values(
        UnlockerCase{"MoneyEqualToTheCost", [] { return std::make_unique<MoneyUnlocker>(10); }, &kSkinOfTen,
                     false, MoneyLeft, 10},
        UnlockerCase{"MoneyAboveTheCost", [] { return std::make_unique<MoneyUnlocker>(11); }, &kSkinOfTen,
                     true, MoneyLeft, 1},
        UnlockerCase{"MoneyForWhatHasNoPrice", [] { return std::make_unique<MoneyUnlocker>(99); },
                     &kTwoStageBuilding, false, MoneyLeft, 99},
        UnlockerCase{"StagesEqualToTheRequirement", [] { return std::make_unique<PassedStagesUnlocker>(2); },
                     &kTwoStageBuilding, false, StagesLeft, 2},
        UnlockerCase{"StagesAboveTheRequirement", [] { return std::make_unique<PassedStagesUnlocker>(3); },
                     &kTwoStageBuilding, true, StagesLeft, 0},
        UnlockerCase{"StagesForWhatWaitsForNone", [] { return std::make_unique<PassedStagesUnlocker>(9); },
                     &kSkinOfTen, false, StagesLeft, 9},
        UnlockerCase{"AlwaysTrue", [] { return std::make_unique<AlwaysTrueUnlocker>(); }, &kSkinOfTen, true,
                     nullptr, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

class UnlockMaskTest : public Tests::ProgressFolder {};

TEST_F(UnlockMaskTest, AMaskNeverSavedReadsEmptyAndSaysSoOnceOnFirstUse) {
    Engine::LogCapture log;
    UnlockMask mask("UnlockMask", {5, 6});
    EXPECT_EQ(log.Entries().size(), 0u) << "nothing is read before the first use";
    // The first use loads the saved mask over the constructor's {5, 6}. Nothing is saved under
    // this name, so the mask becomes empty; the second use does not load again, and reading writes
    // no keys.
    EXPECT_FALSE(mask.Contains(5)) << "what it was made with is replaced";
    EXPECT_TRUE(mask.GetEnumerator().empty());
    EXPECT_EQ(log.Count("UnlockMask data is not in PP, default returned"), 1);
    EXPECT_EQ(KeysOnDisk(), "");
}

TEST_F(UnlockMaskTest, IsSavedAsACountAndOneKeyPerIdentifierAndReadBackInOrder) {
    UnlockMask mask("UnlockMask");
    mask.MarkAsUnlocked(-12);
    mask.MarkAsUnlocked(40);
    mask.MarkAsUnlocked(7);
    // Before this line the saved entries are -12, 40, 7. Removing the first shifts the rest, so
    // keys 0 and 1 become 40 and 7 with count 2, while key 2 keeps its 7 from the former save.
    // Loading goes by the count, so the leftover is not read.
    mask.MarkAsLocked(-12);
    EXPECT_EQ(OnDisk("UnlockMask_Count"), 2);
    EXPECT_EQ(OnDisk("UnlockMask_0"), 40);
    EXPECT_EQ(OnDisk("UnlockMask_1"), 7);
    EXPECT_EQ(OnDisk("UnlockMask_2"), 7) << "an entry past a smaller count stays";

    Restart();
    Engine::LogCapture log;
    UnlockMask again("UnlockMask");
    EXPECT_THAT(again.GetEnumerator(), testing::ElementsAre(40, 7));
    EXPECT_EQ(log.Count("UnlockMask data loaded from PP"), 1);
}

TEST_F(UnlockMaskTest, MarkingAPresentIdentifierWritesNothing) {
    UnlockMask mask("UnlockMask");
    mask.MarkAsUnlocked(3);
    // Writes out the first mark, and the log capture starts after it, so both checks below see the
    // repeated mark alone.
    Engine::Storage::Flush();
    Engine::LogCapture log;
    mask.MarkAsUnlocked(3);
    EXPECT_FALSE(Engine::Storage::HasPendingWrites());
    EXPECT_EQ(log.Count("UnlockMask data saved to PP"), 0);
}

TEST_F(UnlockMaskTest, ACountThatOutrunsItsEntriesUsesTheEntriesUpToTheGap) {
    // The count promises two billion entries, but loading ends at the first absent key. Entry 0 is
    // kept, entry 1 is reported, and the 8 under key 2 stays out of reach behind the gap.
    Prefs::SetInt("Broken_Count", 2000000000);
    Prefs::SetInt("Broken_0", 9);
    Prefs::SetInt("Broken_2", 8);
    Engine::LogCapture log;
    UnlockMask mask("Broken");
    EXPECT_THAT(mask.GetEnumerator(), testing::ElementsAre(9));
    EXPECT_TRUE(log.Contains("Broken_1 is missing", Engine::LogKind::Error));
}

class UnlockablesListTest : public Tests::ProgressFolder {
protected:
    // The list holds pointers into buildings, so that vector must keep its size while a list is in
    // use. Calling this again gives a new list on the same saved mask.
    UnlockablesList List() {
        return UnlockablesList({&buildings[0], &buildings[1], &buildings[2]}, UnlockMask("Towers"));
    }

    std::vector<UnlockableBuilding> buildings = Tests::Buildings({"Vent", "Magnet", "Tower"});
    AlwaysTrueUnlocker always;
};

TEST_F(UnlockablesListTest, UnlockingMovesAnEntryToTheUnlockedListAndMarksItInTheMask) {
    UnlockablesList list = List();
    const UnlockableBase* unlocked = nullptr;
    // An index counts in the full list, not among the locked entries. The out pointer receives the
    // entry on success and null on failure; an identifier or instance outside the list fails even
    // with an unlocker that agrees to everything.
    EXPECT_TRUE(list.TryUnlockByIndex(1, always, unlocked));
    EXPECT_EQ(unlocked, &buildings[1]);
    EXPECT_TRUE(list.TryUnlockByIdentificator(buildings[2].UnicUnlockableIdentificator(), always, unlocked));
    EXPECT_EQ(unlocked, &buildings[2]);
    EXPECT_FALSE(list.TryUnlockByIdentificator(123, always, unlocked));
    EXPECT_EQ(unlocked, nullptr);
    EXPECT_FALSE(list.TryUnlockByInstance(UnlockableBuilding("Sail"), always));

    EXPECT_THAT(Names(list.Unlocked()), testing::ElementsAre("Magnet", "Tower"));
    EXPECT_THAT(Names(list.LockedYet()), testing::ElementsAre("Vent"));
    EXPECT_TRUE(list.IsUnlockedByIndex(2));
    EXPECT_FALSE(list.IsUnlockedByInstance(buildings[0]));
    EXPECT_EQ(OnDisk("Towers_Count"), 2);

    Restart();
    UnlockablesList after = List();
    EXPECT_THAT(Names(after.Unlocked()), testing::ElementsAre("Magnet", "Tower")) << "computed in list order";
}

TEST_F(UnlockablesListTest, ARefusedUnlockLeavesEverythingAsItWas) {
    UnlockablesList list = List();
    // Changed after the list was made and still in force, since the list points to the building
    // itself. Four passed stages against four required are refused; unlocked starts out non-null
    // to show that a refusal resets it.
    buildings[0].stagesToUnlock = 4;
    PassedStagesUnlocker stages(4);
    const UnlockableBase* unlocked = &buildings[2];
    EXPECT_FALSE(list.TryUnlockByIndex(0, stages, unlocked));
    EXPECT_EQ(unlocked, nullptr);
    EXPECT_TRUE(list.Unlocked().empty());
    EXPECT_EQ(OnDisk("Towers_Count"), std::nullopt);
}

TEST_F(UnlockablesListTest, UnlockingTwiceListsTwiceUntilTheListsAreComputedAgainAndSoDoesLocking) {
    UnlockablesList list = List();
    const UnlockableBase* unlocked = nullptr;
    list.TryUnlockByIndex(0, always, unlocked);
    // A second unlock of Vent appends it again, and locking Tower, which is locked already, does
    // the same in the other list. The mask takes no duplicates, so CalculateCashedLists() rebuilds
    // both lists from it with each entry once.
    list.TryUnlockByInstance(buildings[0], always);
    EXPECT_THAT(Names(list.UnlockedAsArray()), testing::ElementsAre("Vent", "Vent"));
    list.LockByIdentificator(buildings[2].UnicUnlockableIdentificator());
    EXPECT_THAT(Names(list.LockedYetAsArray()), testing::ElementsAre("Magnet", "Tower", "Tower"));

    list.CalculateCashedLists();
    EXPECT_THAT(Names(list.Unlocked()), testing::ElementsAre("Vent"));
    EXPECT_THAT(Names(list.LockedYet()), testing::ElementsAre("Magnet", "Tower"));
}

TEST_F(UnlockablesListTest, ResettingToLockedEmptiesTheSavedMask) {
    UnlockablesList list = List();
    list.ResetAllToUnlocked();
    EXPECT_EQ(list.Unlocked().size(), 3u);
    EXPECT_EQ(OnDisk("Towers_Count"), 3);

    list.ResetAllToLocked();
    EXPECT_FALSE(list.IsUnlockedByIndex(0));
    EXPECT_EQ(OnDisk("Towers_Count"), 0);
    EXPECT_THAT(Names(list.LockedYet()), testing::ElementsAre("Vent", "Magnet", "Tower"));
}

TEST_F(UnlockablesListTest, LockingTakesTheIdentifierFromTheMask) {
    UnlockablesList list = List();
    list.ResetAllToUnlocked();
    list.LockByIndex(0);
    list.LockByInstance(buildings[1]);
    // Not in the list, so nothing changes. The two locks before it leave Tower alone in the mask,
    // and its identifier moves to key 0 as the entries are written anew.
    list.LockByInstance(UnlockableBuilding("Sail"));
    EXPECT_THAT(Names(list.Unlocked()), testing::ElementsAre("Tower"));
    EXPECT_EQ(OnDisk("Towers_Count"), 1);
    EXPECT_EQ(OnDisk("Towers_0"), buildings[2].UnicUnlockableIdentificator());
}

TEST_F(UnlockablesListTest, VerifyingTheMaskDropsIdentifiersOfNoEntry) {
    // Written before the list is made, so that its mask loads them. 77 and 78 belong to no
    // building; after the cleaning Magnet's identifier is the sole entry and moves from key 1 to
    // key 0.
    Prefs::SetInt("Towers_Count", 3);
    Prefs::SetInt("Towers_0", 77);
    Prefs::SetInt("Towers_1", buildings[1].UnicUnlockableIdentificator());
    Prefs::SetInt("Towers_2", 78);
    UnlockablesList list = List();
    list.VerifyMaskForMissedData();
    EXPECT_EQ(OnDisk("Towers_Count"), 1);
    EXPECT_EQ(OnDisk("Towers_0"), buildings[1].UnicUnlockableIdentificator());
    EXPECT_TRUE(list.IsUnlockedByIdentificator(buildings[1].UnicUnlockableIdentificator()));
    EXPECT_FALSE(list.IsUnlockedByIdentificator(77));
}

TEST_F(UnlockablesListTest, RandomUnlocksTakeEveryLockedEntryOnceThenNone) {
    UnlockablesList list = List();
    // The seed is fixed for a repeatable run, and the names are compared without order, so the
    // test does not depend on the sequence drawn.
    Engine::RandomGenerator random(4);
    EXPECT_EQ(list.GetRandomFromUnlocked(random), nullptr);
    std::vector<std::string> drawn;
    for (int i = 0; i < 3; ++i) {
        const UnlockableBase* unlocked = nullptr;
        list.UnlockRandom(unlocked, random);
        ASSERT_NE(unlocked, nullptr);
        drawn.push_back(unlocked->AssetName());
        EXPECT_TRUE(list.IsUnlockedByInstance(*unlocked));
    }
    EXPECT_THAT(drawn, testing::UnorderedElementsAre("Vent", "Magnet", "Tower"));
    // Starts as a real entry, so the null shows that a draw with nothing locked resets the
    // pointer.
    const UnlockableBase* none = &buildings[0];
    list.UnlockRandom(none, random);
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(list.GetRandomFromUnlocked(random), nullptr);
    EXPECT_TRUE(list.LockedYet().empty());
}

class TesterTest : public Tests::ProgressFolder {
protected:
    Tester& MakeTester() {
        // Each list has its own mask name, which keeps the saved keys of buildings and skins
        // apart. The identifier and the instance set below both name Magnet, while the keys that
        // work by index act on Vent.
        Tester& tester = GameObject().AddComponent<Tester>(
            UnlockablesList({&buildings[0], &buildings[1]}, UnlockMask("TestBuildings")),
            UnlockablesList({&skin}, UnlockMask("TestSkins")));
        tester._unlockableBuilding = &buildings[1];
        tester._unlockableIdentificator = buildings[1].UnicUnlockableIdentificator();
        return tester;
    }
    static Engine::GameObject& GameObject() { return Engine::GameObject::Create("Tester"); }
    void Press(Engine::KeyCode key) {
        Engine::InputInjector::TapKey(key);
        app.RunFrames(1);
    }

    Engine::Application app;
    std::vector<UnlockableBuilding> buildings = Tests::Buildings({"Vent", "Magnet"});
    UnlockableSkin skin{"Gold", 6};
};

TEST_F(TesterTest, TheNumberKeysUnlockLockAndTellAndSaySo) {
    Tester& tester = MakeTester();
    Engine::LogCapture log;
    using Engine::KeyCode;
    Press(KeyCode::Alpha6);
    Press(KeyCode::Alpha1);
    Press(KeyCode::Alpha6);
    Press(KeyCode::Alpha2);
    Press(KeyCode::Alpha3);
    Press(KeyCode::Alpha4);
    // Gold costs 6. The first tap pays it and leaves 4; this second one is refused, as 4 is not
    // more than 6. The 4 remains to the end, since clearing the save gives no money back.
    Press(KeyCode::Alpha4);
    Press(KeyCode::Alpha5);
    // An identifier of no entry and a null instance: both keys now report that nothing was found,
    // and the tester goes on to the next key.
    tester._unlockableIdentificator = 5;
    tester._unlockableBuilding = nullptr;
    Press(KeyCode::Alpha2);
    Press(KeyCode::Alpha3);
    Press(KeyCode::Alpha0);

    std::vector<std::string> lines;
    for (const Engine::LogEntry& entry : log.Entries()) {
        // Messages of the mask's loading and saving contain this word; dropping them leaves the
        // tester's own lines in the order of the keys.
        if (entry.text.find(" data ") == std::string::npos) {
            lines.push_back(entry.text);
        }
    }
    EXPECT_THAT(
        lines,
        testing::ElementsAre(
            "Vent is locked.", "Vent unlocked by index.", "Vent is unlocked.",
            "Magnet unlocked by identificator.", "Magnet unlocked by instance.", "Gold unlocked by money.",
            "Not enough money to unlock or this unlockable can't be unlocked by money.", "Vent locked.",
            "There is no unlockable with such identificator in unlockablesList.",
            "There is no such unlockable in unlockablesList.", "Unlock save cleared."));
    EXPECT_EQ(tester._myMoney, 4);
    EXPECT_EQ(OnDisk("TestBuildings_Count"), 0);
    EXPECT_EQ(OnDisk("TestSkins_Count"), 0);
}

TEST(DataSaver, WritesTheCountAndEachEntryUnderTheName) {
    Voral::Balance::UnlockableEntities::DataSaver::saveMaskToPP({4, -1}, "UnlockMask");
    EXPECT_EQ(Prefs::GetInt("UnlockMask_Count"), 2);
    EXPECT_EQ(Prefs::GetInt("UnlockMask_0"), 4);
    EXPECT_EQ(Prefs::GetInt("UnlockMask_1"), -1);
    // Starts with 99 to show that loading replaces the contents instead of appending. The -1 comes
    // back unchanged, so a negative identifier is an ordinary entry and no end mark.
    std::vector<int> read = {99};
    Voral::Balance::UnlockableEntities::DataSaver::loadMaskFromPP(read, "UnlockMask");
    EXPECT_THAT(read, testing::ElementsAre(4, -1));
}

}  // namespace
