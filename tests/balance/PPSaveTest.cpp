// The building progress store on a real database: keys, the start-up rules, delayed unlocks,
// levels, the wipe, the debug lines, and progress that survives a restart or a killed process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/balance/BuildingsData.h"
#include "engine/console/Console.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "game/balance/PPSave.h"
#include "tests/balance/ProgressKit.h"
#include "tests/storage/RawDatabase.h"

using Engine::Prefs;
using Voral::Balance::Personality;
using Voral::Balance::PPSave;
using Voral::Balance::Unlockables::UnlockableBuilding;

namespace {

std::string Key(const char* prefix, const UnlockableBuilding& building) {
    return prefix + std::to_string(building.UnicUnlockableIdentificator());
}

// Keeps the order of the list, so an ElementsAre check on the result also checks the order of
// unlocking. The list holds pointers, which are followed without a null check.
std::vector<std::string> Names(const PPSave::BuildingList& list) {
    std::vector<std::string> names;
    for (const UnlockableBuilding* building : list) {
        names.push_back(building->AssetName());
    }
    return names;
}

// Each test gets a fresh folder and no store. Because the store reads its start-up values once, a
// test that needs stored progress writes it with Prefs before its first call of Save().
class PPSaveTest : public Tests::ProgressFolder {
protected:
    // The first call makes the store from `order`, and later calls return that same store. A test
    // that wants another order must therefore assign `order` before it calls this.
    PPSave& Save() { return PPSave::Instance(order); }

    // Four names with distinct identifiers. The position matters: the stored Level is an index
    // into this order, so Level 3 covers Vent, Barracks and Magnet and leaves Tower next.
    std::vector<UnlockableBuilding> order = Tests::Buildings({"Vent", "Barracks", "Magnet", "Tower"});
};

// The identifier is a signed 32-bit value, so a hash that wraps past the top is negative here and
// the key built from it contains a minus sign.
struct HashCase {
    const char* name;
    int identifier;
};

// GoogleTest finds this overload by the argument's type. Without it a failing case would be shown
// as the raw bytes of the struct.
void PrintTo(const HashCase& hash, std::ostream* out) {
    *out << "'" << hash.name << "'";
}

// Needs no storage folder, since the identifier is computed from the name alone.
class Identificator : public testing::TestWithParam<HashCase> {};

// The values are those of the classic .NET string hash: two halves start at 5381, take code units
// in turn, and are joined as first + second * 1566083941 modulo 2^32. For "a" the first half
// becomes (5381 * 33) ^ 97 = 177604 and the second stays 5381, which wraps to 372029373. Saved
// keys contain this number, so a change to the hash would orphan the progress stored under them.
TEST_P(Identificator, IsTheStringHashOfTheNamesUtf16CodeUnits) {
    const UnlockableBuilding building(GetParam().name);
    EXPECT_EQ(UnlockableBuilding::IdentificatorOf(GetParam().name), GetParam().identifier);
    EXPECT_EQ(building.UnicUnlockableIdentificator(), GetParam().identifier);
    // Asked a second time on the same object, so that an identifier remembered by the first call
    // is compared as well.
    EXPECT_EQ(building.UnicUnlockableIdentificator(), GetParam().identifier) << "the kept value";
}

// An even and an odd length, no name at all, a character of the Chinese plane and one beyond the
// Basic Multilingual Plane (two code units), and a NUL that ends the name.
INSTANTIATE_TEST_SUITE_P(PPSave, Identificator,
                         testing::Values(HashCase{"abc", 1099313834}, HashCase{"a", 372029373},
                                         HashCase{"", 371857150}, HashCase{"Vent", -871204799},
                                         HashCase{"\xE5\xA1\x94", 372043754},
                                         HashCase{"\xF0\x9F\x9A\xA2x", -1496766557}));

// The explicit length 4 keeps the NUL and "bc" inside the std::string. The hash stops at the NUL,
// so the result equals that of plain "a" in the table above.
TEST_F(PPSaveTest, ANulCodeUnitEndsTheHashedName) {
    EXPECT_EQ(UnlockableBuilding::IdentificatorOf(std::string("a\0bc", 4)), 372029373);
}

// The keys are written out as literals instead of being built with Key(), which pins the exact
// names that saved games use.
TEST_F(PPSaveTest, UnlockingAbcForThePlayerStoresOneUnderItsIdentifier) {
    order = Tests::Buildings({"abc"});
    // The last argument asks for the write to disk. The two raw reads below run before anything
    // else flushes, so they see the rows only because of it.
    Save().UnlockBuilding(Personality::Player, order[0], true);

    Tests::RawDatabase raw(DatabaseFile());
    EXPECT_EQ(raw.Integer("SELECT value FROM prefs WHERE key = 'pub_1099313834'"), 1);
    EXPECT_EQ(raw.Integer("SELECT value FROM prefs WHERE key = 'pbl_1099313834'"), 1);
    EXPECT_EQ(KeysOnDisk(), "pbl_1099313834 pub_1099313834") << "nothing for the enemies";
}

// Both sides start with 0 unlocked, 4 locked and level 0. The last check also shows that none of
// these queries leaves a key behind.
TEST_F(PPSaveTest, AFreshInstallHasNothingUnlockedAndOffersTheFirstBuilding) {
    PPSave& save = Save();
    for (const Personality side : {Personality::Player, Personality::Enemies}) {
        EXPECT_EQ(save.GetUnlockedCount(side), 0);
        EXPECT_EQ(save.GetLockedCount(side), 4);
        EXPECT_EQ(save.GetBUpgradeLevel(side, order[2]), 0);
    }
    ASSERT_NE(save.NextToUnlock(), nullptr);
    EXPECT_EQ(save.NextToUnlock()->AssetName(), "Vent");
    EXPECT_EQ(save.GetAllUBCount(), 4);
    EXPECT_EQ(KeysOnDisk(), "");
}

// With Level 3 the enemies own the buildings at positions 0, 1 and 2, the player owns none, so the
// difference is 3 - 0 and position 3 is next. The rule is applied in memory only, which is why
// Level stays the sole key.
TEST_F(PPSaveTest, LevelsWonBeforeThisStartGiveTheEnemiesTheirBuildingsWithoutWritingAKey) {
    // Must come before Save(), because the rule runs when the store is made.
    Prefs::SetInt("Level", 3);
    PPSave& save = Save();

    EXPECT_THAT(Names(save.GetUnlocked(Personality::Enemies)),
                testing::ElementsAre("Vent", "Barracks", "Magnet"));
    EXPECT_EQ(save.GetUnlockedCount(Personality::Player), 0);
    EXPECT_EQ(save.AbsUnlockedCountDifference(), 3);
    EXPECT_EQ(save.NextToUnlock()->AssetName(), "Tower");
    EXPECT_EQ(KeysOnDisk(), "Level");
}

// Unlike the Level rule, this start-up rule does write: the player's stored unlock produces an
// enemies' key. Both sides then own one building, so the difference is 0.
TEST_F(PPSaveTest, APlayersUnlockIsTheEnemiesTooFromTheNextStart) {
    Prefs::SetInt(Key("pub_", order[1]), 1);
    PPSave& save = Save();

    EXPECT_TRUE(save.IsUnlocked(Personality::Player, order[1]));
    EXPECT_TRUE(save.IsUnlocked(Personality::Enemies, order[1]));
    EXPECT_EQ(OnDisk(Key("eub_", order[1])), 1);
    EXPECT_EQ(save.AbsUnlockedCountDifference(), 0);
}

// An unlock sets level 1 only for a side that did not have the building yet. The player goes 1, 2,
// 3, 4 through the three level-ups, and the later unlock for both sides leaves that 4 alone while
// the enemies start at 1.
TEST_F(PPSaveTest, UnlockingForBothSidesKeepsTheLevelOfASideAlreadyUnlocked) {
    PPSave& save = Save();
    save.UnlockBuilding(Personality::Player, order[0], false);
    int player = 0;
    int enemies = 0;
    for (int i = 0; i < 3; ++i) {
        save.LevelupBuilding(Personality::Player, order[0], player, enemies, false);
    }

    // The player's half of this call changes nothing, but the enemies' half must still be carried
    // out and written.
    save.UnlockBuilding(Personality::All, order[0], true);
    EXPECT_EQ(OnDisk(Key("pbl_", order[0])), 4);
    EXPECT_EQ(OnDisk(Key("eub_", order[0])), 1);
    EXPECT_EQ(OnDisk(Key("ebl_", order[0])), 1);
    EXPECT_EQ(save.GetBUpgradeLevel(Personality::Player, order[0]), 4);
    EXPECT_EQ(save.GetBUpgradeLevel(Personality::Enemies, order[0]), 1);
}

// Tower is unlocked before Vent and so stays first, although it is last in the building order. The
// repeated unlock of Tower neither moves it nor adds it twice.
TEST_F(PPSaveTest, UnlockedListsKeepTheOrderOfUnlockingAndLoseWhatIsLocked) {
    PPSave& save = Save();
    save.UnlockBuilding(Personality::Player, order[3], false);
    save.UnlockBuilding(Personality::Player, order[0], false);
    save.UnlockBuilding(Personality::Player, order[3], false);
    EXPECT_THAT(Names(save.GetUnlocked(Personality::Player)), testing::ElementsAre("Tower", "Vent"));

    save.LockBuilding(Personality::Player, order[3], false, true);
    EXPECT_THAT(Names(save.GetUnlocked(Personality::Player)), testing::ElementsAre("Vent"));
    // OnDisk gives nothing for an absent key, so a 0 here means that the row is still present and
    // marks the building as locked.
    EXPECT_EQ(OnDisk(Key("pub_", order[3])), 0) << "kept as 0 without clearPPValues";
    // Builds the list again from what is stored, which must agree with the list kept up to date by
    // the unlock and lock calls.
    save.CalculateCashedList(Personality::Player);
    EXPECT_THAT(Names(save.GetUnlocked(Personality::Player)), testing::ElementsAre("Vent"));
    EXPECT_EQ(save.GetBuildingById(order[2].UnicUnlockableIdentificator())->AssetName(), "Magnet");
    // An identifier that belongs to no building of the order gives null, so callers have to check
    // the result.
    EXPECT_EQ(save.GetBuildingById(12345), nullptr);
}

// `player` and `enemies` are the numbers the call is expected to hand back. A side that was not
// raised reports 0, not its current level.
struct LevelupCase {
    const char* name;
    Personality personality;
    std::optional<int> stored;  // both sides' level before
    int player;
    int enemies;
};

void PrintTo(const LevelupCase& levelup, std::ostream* out) {
    *out << levelup.name;
}

// Combines the database fixture with a parameter, which TestWithParam alone could not do since
// PPSaveTest already brings the test base class.
class PPSaveLevelup : public PPSaveTest, public testing::WithParamInterface<LevelupCase> {};

// The two outputs start at -1, so a side that is not raised must be actively set to 0. In
// EnemiesFromTwo both sides start at 2: the call returns 0 and 3, the player's level is still 2
// and the enemies' row holds 3.
TEST_P(PPSaveLevelup, RaisesTheSidesLevelByOneAndWritesIt) {
    const LevelupCase& levelup = GetParam();
    // With no stored value the keys are left absent, which counts as level 0, so the first
    // level-up gives 1. The building was never unlocked, and the level-up works regardless.
    if (levelup.stored) {
        Prefs::SetInt(Key("pbl_", order[1]), *levelup.stored);
        Prefs::SetInt(Key("ebl_", order[1]), *levelup.stored);
    }
    int player = -1;
    int enemies = -1;
    Save().LevelupBuilding(levelup.personality, order[1], player, enemies, true);

    EXPECT_EQ(player, levelup.player);
    EXPECT_EQ(enemies, levelup.enemies);
    // A reported 0 means that the side was untouched, so its level is compared with the one from
    // before the call.
    const int before = levelup.stored.value_or(0);
    EXPECT_EQ(Save().GetBUpgradeLevel(Personality::Player, order[1]),
              levelup.player > 0 ? levelup.player : before);
    EXPECT_EQ(OnDisk(Key("ebl_", order[1])).value_or(0), levelup.enemies > 0 ? levelup.enemies : before);
}

// The last case sits at INT_MAX, where adding one would be signed overflow; the level has to stay
// as it is. The case names become part of the test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    PPSave, PPSaveLevelup,
    testing::Values(LevelupCase{"PlayerFromNothing", Personality::Player, std::nullopt, 1, 0},
                    LevelupCase{"PlayerFromThree", Personality::Player, 3, 4, 0},
                    LevelupCase{"EnemiesFromTwo", Personality::Enemies, 2, 0, 3},
                    LevelupCase{"BothFromFour", Personality::All, 4, 5, 5},
                    LevelupCase{"TopOfTheRangeStays", Personality::Player, INT_MAX, INT_MAX, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The key holds the stages still to pass. From 3, the stages leave 2, then 1, and the third one
// removes the key and unlocks the building at level 1 for the enemies alone.
TEST_F(PPSaveTest, ADelayedEnemiesUnlockCountsThreeTwoOneAndIsReleasedOnTheThirdStage) {
    PPSave& save = Save();
    const std::string key = Key("deub_", order[2]);
    save.UnlockBuildingWithDelay(Personality::Enemies, order[2].UnicUnlockableIdentificator(), 3);
    // Read through Prefs, because the unlock call is only expected to have set the value, not to
    // have written it to the file.
    EXPECT_EQ(Prefs::GetInt(key), 3);

    save.OnStagePassed();
    EXPECT_EQ(OnDisk(key), 2);
    save.OnStagePassed();
    EXPECT_EQ(OnDisk(key), 1);
    EXPECT_FALSE(save.IsUnlocked(Personality::Enemies, order[2]));
    save.OnStagePassed();
    // The key has to be gone and not merely 0: a stored 0 would count as a delay that is due on
    // the next stage.
    EXPECT_EQ(OnDisk(key), std::nullopt);
    EXPECT_TRUE(save.IsUnlocked(Personality::Enemies, order[2]));
    EXPECT_FALSE(save.IsUnlocked(Personality::Player, order[2]));
    EXPECT_EQ(OnDisk(Key("ebl_", order[2])), 1);
}

// The delays are put into Prefs after the store was made, so OnStagePassed has to read them
// itself. INT_MIN is there because a count lowered before it is compared would overflow. The
// player's list comes out in the building order, whatever the delays were.
TEST_F(PPSaveTest, AStoredDelayOfOneOrLessIsReleasedOnTheNextStage) {
    PPSave& save = Save();
    const std::vector<int> delays = {1, 0, -7, INT_MIN};
    for (std::size_t i = 0; i < delays.size(); ++i) {
        Prefs::SetInt(Key("dpub_", order[i]), delays[i]);
    }
    save.OnStagePassed();
    EXPECT_THAT(Names(save.GetUnlocked(Personality::Player)),
                testing::ElementsAre("Vent", "Barracks", "Magnet", "Tower"));
    EXPECT_EQ(save.GetUnlockedCount(Personality::Enemies), 0);
    EXPECT_EQ(KeysOnDisk().find("dpub_"), std::string::npos);
}

// Each building was delayed for one side only, yet asking for both sides releases both to the
// player and to the enemies. The remaining 5 and 2 stages are ignored.
TEST_F(PPSaveTest, ReleasingEveryDelayedUnlockOfBothSidesUnlocksEachForBoth) {
    PPSave& save = Save();
    save.UnlockBuildingWithDelay(Personality::Player, order[0].UnicUnlockableIdentificator(), 5);
    save.UnlockBuildingWithDelay(Personality::Enemies, order[3].UnicUnlockableIdentificator(), 2);
    save.UnlockAllDelayedBuildings(Personality::All);

    EXPECT_THAT(Names(save.GetUnlocked(Personality::Player)), testing::ElementsAre("Vent", "Tower"));
    EXPECT_THAT(Names(save.GetUnlocked(Personality::Enemies)), testing::ElementsAre("Vent", "Tower"));
    // The letter d occurs in the delay prefixes only; pub_, eub_, pbl_, ebl_ and the numbers have
    // none. Finding no d therefore means that no delay key is left.
    EXPECT_EQ(KeysOnDisk().find("d"), std::string::npos);
}

// The order has 4 buildings, so the last valid position is 3. Level 4 is the first one past the
// end and 9 is well beyond it; both must give null instead of reading outside the order.
TEST_F(PPSaveTest, NothingIsNextOnceTheLevelReachesTheEndOfTheOrder) {
    for (const int level : {4, 9}) {
        Prefs::SetInt("Level", level);
        EXPECT_EQ(Save().NextToUnlock(), nullptr) << level;
    }
    // The store made at Level 4 is still in use. Going back to 1 gives position 1, so the answer
    // depends on the stored Level and not on what the enemies were given at the start.
    Prefs::SetInt("Level", 1);
    EXPECT_EQ(Save().NextToUnlock()->AssetName(), "Barracks") << "read anew at every call";
}

// All six keys of each building in the order must go. The levels of a building outside the order,
// Level, Money and ue_d must stay.
TEST_F(PPSaveTest, ClearRemovesExactlyTheKeysOfTheOrderAndRaisesOnSaveClearAfterTheWipe) {
    const UnlockableBuilding basic("MedicineTent");
    for (const UnlockableBuilding& building : order) {
        for (const char* prefix : {"pub_", "eub_", "pbl_", "ebl_", "dpub_", "deub_"}) {
            Prefs::SetInt(Key(prefix, building), 2);
        }
    }
    Prefs::SetInt(Key("pbl_", basic), 3);
    Prefs::SetInt(Key("ebl_", basic), 3);
    Prefs::SetInt("Level", 2);
    Prefs::SetInt("ue_d", 0);
    Prefs::SetInt("Money", 70);
    PPSave& save = Save();
    // This read also puts the level into the cache. Without it the check for 0 after the wipe
    // would pass even if Clear left cached levels behind.
    EXPECT_EQ(save.GetBUpgradeLevel(Personality::Player, order[0]), 2);
    // The -1 tells a callback that never ran from one that ran and saw 0. A callback raised before
    // the wipe would see the enemies' buildings still unlocked.
    int seenUnlocked = -1;
    save.OnSaveClear.Add([&] { seenUnlocked = save.GetUnlockedCount(Personality::Enemies); });

    save.Clear();
    EXPECT_EQ(seenUnlocked, 0);
    // Keys are sorted by their bytes, so the capital letters of Level and Money come before the
    // small ones.
    EXPECT_EQ(KeysOnDisk(), "Level Money " + Key("ebl_", basic) + " " + Key("pbl_", basic) + " ue_d");
    EXPECT_EQ(save.GetBUpgradeLevel(Personality::Player, order[0]), 0) << "the level cache is emptied";
    EXPECT_EQ(save.GetUnlockedCount(Personality::Player), 0);
    EXPECT_EQ(save.AbsUnlockedCountDifference(), 0) << "the Level rule waits for the next start";
}

// `query` is a call made with Personality::All or an unknown side, and `message` is the complete
// text it must throw.
struct AllCase {
    const char* name;
    std::function<void(PPSave&, const UnlockableBuilding&)> query;
    const char* message;
};

void PrintTo(const AllCase& all, std::ostream* out) {
    *out << all.name;
}

class PPSaveAll : public PPSaveTest, public testing::WithParamInterface<AllCase> {};

// The player's one unlock is made first so that there is something to lose: the list must be the
// same after the exception.
TEST_P(PPSaveAll, AQueryForBothSidesIsASetUpErrorAndChangesNothing) {
    PPSave& save = Save();
    save.UnlockBuilding(Personality::Player, order[0], false);
    // A plain try block is used because the message is compared too, which EXPECT_THROW does not
    // do.
    try {
        GetParam().query(save, order[0]);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    EXPECT_THAT(Names(save.GetUnlocked(Personality::Player)), testing::ElementsAre("Vent"));
}

// Each kind of query has its own wording, and only the level and unlocked queries share one. The
// last case passes the value 7, which names no side, and must end in the same error as All.
INSTANTIATE_TEST_SUITE_P(
    PPSave, PPSaveAll,
    testing::Values(
        AllCase{"GetBUpgradeLevel",
                [](PPSave& s, const UnlockableBuilding& b) { s.GetBUpgradeLevel(Personality::All, b); },
                "Can't return statement for Personality.All, choose another category."},
        AllCase{"IsUnlocked",
                [](PPSave& s, const UnlockableBuilding& b) { s.IsUnlocked(Personality::All, b); },
                "Can't return statement for Personality.All, choose another category."},
        AllCase{"GetUnlockedCount",
                [](PPSave& s, const UnlockableBuilding&) { s.GetUnlockedCount(Personality::All); },
                "Can't return count of unlocked buildings for Personality.All, choose another category."},
        AllCase{"GetLockedCount",
                [](PPSave& s, const UnlockableBuilding&) { s.GetLockedCount(Personality::All); },
                "Can't return count of locked buildings for Personality.All, choose another category."},
        AllCase{"GetUnlocked", [](PPSave& s, const UnlockableBuilding&) { s.GetUnlocked(Personality::All); },
                "Can't return unlocked buildings list for Personality.All, choose another category."},
        AllCase{"CalculateCashedList",
                [](PPSave& s, const UnlockableBuilding&) { s.CalculateCashedList(Personality::All); },
                "Can't cash unlocked buildings list for Personality.All, choose another category."},
        AllCase{"AnUnknownSide",
                [](PPSave& s, const UnlockableBuilding&) { s.GetUnlockedCount(static_cast<Personality>(7)); },
                "Can't return count of unlocked buildings for Personality.All, choose another category."}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Equal names give equal identifiers, so the two Vents would share one set of keys. The store
// refuses such an order, and no instance may remain registered after the exception.
TEST_F(PPSaveTest, AnOrderWithTwoBuildingsOfOneIdentifierMakesNoStore) {
    order = Tests::Buildings({"Vent", "Tower", "Vent"});
    EXPECT_THROW(Save(), std::logic_error);
    EXPECT_EQ(PPSave::Existing(), nullptr);
}

// A later Instance call with another order returns the existing store and ignores its argument.
// Unlocking needs a building of that first order, while levels are stored by identifier alone, so
// the outside building goes from 0 to 1.
TEST_F(PPSaveTest, TheFirstOrderStaysAndABuildingOutsideItCannotBeUnlocked) {
    PPSave& save = Save();
    EXPECT_EQ(&PPSave::Instance(Tests::Buildings({"Other"})), &save);
    EXPECT_EQ(save.GetAllUBCount(), 4);
    const UnlockableBuilding outside("MedicineTent");
    EXPECT_THROW(save.UnlockBuilding(Personality::Player, outside, true), std::logic_error);
    int player = 0;
    int enemies = 0;
    save.LevelupBuilding(Personality::All, outside, player, enemies, true);
    EXPECT_EQ(save.GetBUpgradeLevel(Personality::Enemies, outside), 1) << "levels work for any building";
}

// ue_d is read when the store is made and has to be set before Save(). Unlocking gives level 1, so
// the single level-up reports level 2 for each side.
TEST_F(PPSaveTest, DebugLinesFollowUeDAtStartAndTheConsoleCommands) {
    Prefs::SetInt("ue_d", 1);
    PPSave& save = Save();
    Engine::LogCapture log;
    int player = 0;
    int enemies = 0;
    save.UnlockBuilding(Personality::All, order[1], false);
    save.UnlockBuilding(Personality::All, order[1], false);
    save.LevelupBuilding(Personality::All, order[1], player, enemies, false);
    save.LockBuilding(Personality::Enemies, order[1], true, false);
    EXPECT_EQ(log.Count("All unlock Barracks"), 2) << "also when nothing changed";
    EXPECT_EQ(log.Count("Player upgrade Barracks to level 2"), 1);
    EXPECT_EQ(log.Count("Enemies upgrade Barracks to level 2"), 1);
    EXPECT_EQ(log.Count("Enemies lock Barracks"), 1);

    Engine::Console& console = Engine::Console::Shared();
    console.Start();
    EXPECT_TRUE(console.Execute("set.savedebug no").ok);
    EXPECT_EQ(log.Count("Save debug disabled"), 1);
    // Empties the capture so that the counts below cover only what happens with debugging switched
    // off.
    log.Clear();
    save.UnlockBuilding(Personality::Player, order[2], false);
    EXPECT_EQ(log.Count("Player unlock Magnet"), 0);

    // The listing is printed even with debug lines off, since it was asked for. The player holds
    // Barracks and Magnet; the enemies' only building was locked above, which leaves an empty
    // list.
    EXPECT_TRUE(console.Execute("call.showsave").ok);
    EXPECT_EQ(log.Count("Player unlock list[2]: \nBarracks\nMagnet\n"), 1);
    EXPECT_EQ(log.Count("Enemies unlock list[0]: \n"), 1);
    const auto commands = console.Commands();
    // Returns a marker for an unknown command, so a missing one fails the comparison with a
    // readable text.
    const auto described = [&](const std::string& name) {
        for (const auto& command : commands) {
            if (command.name == name) {
                return command.description;
            }
        }
        return std::string("<none>");
    };
    EXPECT_EQ(described("set.savedebug"), "Set save system debug mode");
    EXPECT_EQ(described("call.showsave"), "Show cashed save");

    // The listing needs a store and is removed along with it. The debug switch must go on working
    // while no store exists.
    PPSave::DestroyInstance();
    EXPECT_FALSE(console.Has("call.showsave")) << "the command goes with the store";
    EXPECT_TRUE(console.Execute("set.savedebug yes").ok);
    EXPECT_EQ(log.Count("Save debug enabled"), 1);
}

// No call here asks for a write to disk, so Restart has to flush the values. The delay goes from 3
// to 2 before the restart, to 1 on the first stage after it, and is released on the second. The
// enemies gain Barracks from the player's unlock at the new start.
TEST_F(PPSaveTest, ProgressSurvivesARestartOfTheGame) {
    int player = 0;
    int enemies = 0;
    Save().UnlockBuilding(Personality::Player, order[1], false);
    Save().LevelupBuilding(Personality::Player, order[1], player, enemies, false);
    Save().UnlockBuildingWithDelay(Personality::Enemies, order[3].UnicUnlockableIdentificator(), 3);
    Save().OnStagePassed();

    Restart();
    PPSave& after = Save();
    EXPECT_THAT(Names(after.GetUnlocked(Personality::Player)), testing::ElementsAre("Barracks"));
    EXPECT_THAT(Names(after.GetUnlocked(Personality::Enemies)), testing::ElementsAre("Barracks"));
    EXPECT_EQ(after.GetBUpgradeLevel(Personality::Player, order[1]), 2);
    after.OnStagePassed();
    EXPECT_FALSE(after.IsUnlocked(Personality::Enemies, order[3]));
    after.OnStagePassed();
    EXPECT_TRUE(after.IsUnlocked(Personality::Enemies, order[3])) << "the delay went on counting";
}

// Every flush raises every level of the game's order by one on both sides, so a database left
// with unequal levels would hold half a flush.
TEST_F(PPSaveTest, AProcessKilledWhileSavingLeavesWholeProgress) {
    const std::vector<UnlockableBuilding>& gameOrder =
        Tilefleet::Content::BuildingsData::Authored().Progression.UnlockOrder;
    ASSERT_FALSE(gameOrder.empty());
    // A connection must not be shared with a child process: the child opens its own.
    Engine::Storage::Close();
    // The child sends one byte through this pipe after its first save, so the parent does not kill
    // it before there is progress to inspect.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child must never return into the test runner, or the remaining tests would run twice. It
    // loops until it is killed, or leaves through _exit, which skips the exit handlers inherited
    // from the parent.
    if (child == 0) {
        close(ready[0]);
        Engine::Storage::Open(folder);
        PPSave& save = PPSave::Instance(gameOrder);
        // Puts all buildings at level 1 on both sides, so after round n the levels are all n + 2.
        save.UnlockBuildings(Personality::All, gameOrder);
        for (int round = 0;; ++round) {
            int player = 0;
            int enemies = 0;
            for (const UnlockableBuilding& building : gameOrder) {
                save.LevelupBuilding(Personality::All, building, player, enemies, false);
            }
            // The one explicit save of a round comes after all level-ups, so the whole round
            // should reach the disk together.
            save.Save();
            // The first raised levels are on disk: the parent's kill can only land later.
            const char signal = 1;
            if (round == 0 && write(ready[1], &signal, 1) != 1) {
                _exit(1);
            }
        }
    }
    // With the parent's copy of the write end closed, a child that dies early makes read return 0
    // instead of blocking for good.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    // Gives the child time for more rounds, so that the kill can land at any point of a save.
    usleep(30000);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Confirms that the child was ended by the kill and did not leave early through _exit(1).
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Checked on the file itself before the engine opens it again.
    EXPECT_EQ(Tests::RawDatabase(DatabaseFile()).Text("PRAGMA integrity_check"), "ok");
    Restart();
    PPSave& save = PPSave::Instance(gameOrder);
    const int level = save.GetBUpgradeLevel(Personality::Player, gameOrder[0]);
    // The unlock gives 1 and the first round, known to be saved, makes it 2. Higher values depend
    // on timing, so only the lower bound is fixed.
    EXPECT_GE(level, 2);
    // Whatever level was reached, it must be the same everywhere: all at 7 is a whole save, while
    // a mix of 7 and 6 would be a torn one.
    for (const UnlockableBuilding& building : gameOrder) {
        EXPECT_TRUE(save.IsUnlocked(Personality::Player, building)) << building.AssetName();
        EXPECT_TRUE(save.IsUnlocked(Personality::Enemies, building)) << building.AssetName();
        EXPECT_EQ(save.GetBUpgradeLevel(Personality::Player, building), level) << building.AssetName();
        EXPECT_EQ(save.GetBUpgradeLevel(Personality::Enemies, building), level) << building.AssetName();
    }
}

}  // namespace
