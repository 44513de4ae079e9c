// The building definitions, the unlock order and the card library as data/buildings.json gives
// them, and what a bad member of that file becomes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/balance/BuildingsData.h"
#include "engine/log/LogCapture.h"

using Tilefleet::Content::BuildingsData;
using Voral::Balance::Unlockables::UnlockableBuilding;

namespace {

// Keeps the order and any repeats of the input, so a building listed twice shows up twice in the
// result and upsets an exact comparison.
std::vector<std::string> AssetNames(const std::vector<UnlockableBuilding>& buildings) {
    std::vector<std::string> names;
    for (const UnlockableBuilding& building : buildings) {
        names.push_back(building.AssetName());
    }
    return names;
}

TEST(BuildingsData, TheAuthoredFileReadsWithoutErrorsIntoEightBuildingsOnTheirRafts) {
    Engine::LogCapture log;
    // Authored() hands out a reference to shared data, so the capture has to exist before this
    // call; errors logged during an earlier read would not be counted here.
    const BuildingsData& data = BuildingsData::Authored();
    EXPECT_EQ(log.ErrorCount(), 0);

    std::vector<std::string> rafts;
    for (const UnlockableBuilding& building : data.Buildings) {
        rafts.push_back(building.RaftTemplate);
        EXPECT_FALSE(building.Name().empty()) << building.AssetName();
        EXPECT_FALSE(building.UiIcon.empty()) << building.AssetName();
        EXPECT_FALSE(building.StrDes.empty()) << building.AssetName();
        // The lookup throws for a building without a card, so not throwing is the proof that the
        // card exists.
        EXPECT_NO_THROW(data.Progression.Cards.GetIdByReference(building))
            << "a card for " << building.AssetName();
    }
    // The match is exact apart from order: a ninth building, a missing one or two buildings
    // sharing a raft template all fail here. A new building in the data therefore needs its raft
    // added to this list.
    EXPECT_THAT(rafts, testing::UnorderedElementsAre("Rafts/Medicine", "Rafts/Weaponary", "Rafts/Vent",
                                                     "Rafts/Magnet", "Rafts/Barracks", "Rafts/TurretBuilding",
                                                     "Rafts/Tower", "Rafts/Aircraft"));
    // Basic buildings and the unlock order are joined and compared with the full list as
    // multisets. A building in neither is missing from the join, and one in both appears twice, so
    // either mistake fails.
    std::vector<std::string> listed = AssetNames(data.Progression.BasicBuildings);
    const std::vector<std::string> order = AssetNames(data.Progression.UnlockOrder);
    listed.insert(listed.end(), order.begin(), order.end());
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(AssetNames(data.Buildings)))
        << "every building is basic or unlocked once along the order";
    // These three numbers equal the fallbacks that the bad member cases below expect, so the
    // values alone would not tell an authored number from a replaced one. The error count of 0
    // above makes that difference.
    EXPECT_EQ(data.Progression.UpgradePriceStep, 50);
    EXPECT_EQ(data.Progression.MaxLevel, 5);
    EXPECT_EQ(data.Progression.EnemiesUnlockDelay, 3);
}

TEST(BuildingsData, FindGivesTheDefinitionOfAnAssetNameThatLivesWithTheProcess) {
    const UnlockableBuilding* vent = BuildingsData::Find("Vent");
    ASSERT_NE(vent, nullptr);
    EXPECT_EQ(vent->RaftTemplate, "Rafts/Vent");
    // Compares addresses, not contents: two lookups must give the same object, so callers can hold
    // the pointer and compare buildings by it.
    EXPECT_EQ(vent, BuildingsData::Find("Vent"));
    // The lookup is case-sensitive, and a name without a match gives null instead of throwing,
    // unlike the card lookup in the next test.
    EXPECT_EQ(BuildingsData::Find("vent"), nullptr);
    EXPECT_EQ(BuildingsData::Find(""), nullptr);
}

TEST(BuildingsData, ACardShowsItsValueAtALevelAndAnUnknownBuildingHasNone) {
    const BuildingsData& data = BuildingsData::Authored();
    // The id that GetIdByReference returns is used directly as the index into the cards, so the
    // two must stay in step.
    const auto& card =
        data.Progression.Cards.cards[data.Progression.Cards.GetIdByReference(*BuildingsData::Find("Vent"))];
    // The text is the base value plus level times the upgrade step, followed by the symbol. With a
    // value of 10 and a step of 5, level 0 would show 10 and level 5 would show 10 + 5 * 5 = 35.
    EXPECT_EQ(card.ParamValueText(0), std::to_string(card.value) + card.ParamSymbol);
    EXPECT_EQ(card.ParamValueText(5), std::to_string(card.value + 5 * card.upgrvalue) + card.ParamSymbol);
    try {
        // The message quotes the second constructor argument, "Ghost Ship", and not the asset name
        // "Ghost". The text is compared in full, including its odd wording.
        data.Progression.Cards.GetIdByReference(UnlockableBuilding("Ghost", "Ghost Ship"));
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No Ghost Ship founded in library!");
    }
}

// One row of the table below: a document with a single fault, the error text it must cause and a
// check on the data that results.
struct BadBuildings {
    const char* name;
    const char* json;
    // Matched as a part of the log message, so a row may stop early. Wrong-type rows join file and
    // path with a dot ("buildings.json.cards[0].value"), while the others put a colon and a space
    // between them.
    const char* error;
    std::function<bool(const BuildingsData&)> keptSafe;
};

// googletest finds this overload through the argument's type and prints the row's name in failure
// output, instead of dumping the bytes of the struct.
void PrintTo(const BadBuildings& bad, std::ostream* out) {
    *out << bad.name;
}

class BuildingsDataBadMember : public testing::TestWithParam<BadBuildings> {};

TEST_P(BuildingsDataBadMember, IsNamedWithItsFileAndPathAndASafeValueIsUsed) {
    Engine::LogCapture log;
    Engine::JsonParseResult parsed = Engine::JsonValue::Parse(GetParam().json);
    // The documents must be valid JSON, because the rows are about wrong content and not wrong
    // syntax. A typo in a row stops here instead of looking like a fault in Read.
    ASSERT_TRUE(parsed.Ok()) << GetParam().json;
    BuildingsData data;
    data.Read(parsed.value);
    EXPECT_TRUE(log.Contains(GetParam().error, Engine::LogKind::Error)) << GetParam().json;
    EXPECT_TRUE(GetParam().keptSafe(data)) << GetParam().json;
}

// Shared by the rows where one list entry is dropped: the good entry next to it has to survive,
// whether it stands before or after the bad one.
bool OnlyVent(const BuildingsData& data) {
    return data.Buildings.size() == 1 && data.Buildings[0].AssetName() == "Vent";
}

// A macro and not a constant, because the rows rely on the compiler joining adjacent string
// literals. A row closes its raw string, names VENT and opens the next literal, which gives one
// JSON text.
#define VENT R"({"assetName": "Vent", "raftTemplate": "Rafts/Vent"})"

// Rows fall into two groups by outcome. A bad entry in a list is left out and the rest stays,
// while a bad number is replaced, for example upgradePriceStep 0 by 50. The last argument turns a
// row's name into the test name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    BuildingsData, BuildingsDataBadMember,
    testing::Values(
        BadBuildings{"NoObject", "[]", "buildings.json: expected an object",
                     [](const BuildingsData& d) { return d.Buildings.empty(); }},
        BadBuildings{"BuildingsNoList", R"({"buildings": 3})",
                     "buildings.json: buildings is the number 3, not a list",
                     [](const BuildingsData& d) { return d.Buildings.empty(); }},
        BadBuildings{"BuildingNoObject", R"({"buildings": [7, )" VENT "]}",
                     "buildings.json: buildings[0] is the number 7, not an object", OnlyVent},
        BadBuildings{"NoAssetName", R"({"buildings": [{"name": "Vent"}, )" VENT "]}",
                     "buildings.json: buildings[0].assetName is missing", OnlyVent},
        BadBuildings{"SameAssetName", R"({"buildings": [)" VENT ", " VENT "]}",
                     "buildings.json: buildings[1].assetName 'Vent' has the identifier of 'Vent'", OnlyVent},
        BadBuildings{
            "StagesWrongType",
            R"({"buildings": [{"assetName": "Vent", "raftTemplate": "R", "stagesToUnlock": "two"}]})",
            "buildings.json.buildings[0].stagesToUnlock",
            [](const BuildingsData& d) { return d.Buildings.at(0).stagesToUnlock == 1; }},
        BadBuildings{"StagesBelowOne",
                     R"({"buildings": [{"assetName": "Vent", "raftTemplate": "R", "stagesToUnlock": 0}]})",
                     "buildings.json: buildings[0].stagesToUnlock is 0, below 1; 1 is used",
                     [](const BuildingsData& d) { return d.Buildings.at(0).stagesToUnlock == 1; }},
        BadBuildings{"NoRaft", R"({"buildings": [{"assetName": "Vent"}]})",
                     "buildings.json: buildings[0].raftTemplate is missing; the building brings no raft",
                     [](const BuildingsData& d) { return d.Buildings.size() == 1; }},
        BadBuildings{"OrderUnknown", R"({"buildings": [)" VENT R"(], "unlockOrder": ["Vent", "Sail"]})",
                     "buildings.json: unlockOrder[1] names no building 'Sail'; it is left out",
                     [](const BuildingsData& d) { return d.Progression.UnlockOrder.size() == 1; }},
        BadBuildings{"OrderNotAName", R"({"buildings": [)" VENT R"(], "unlockOrder": [4, "Vent"]})",
                     "buildings.json: unlockOrder[0] is the number 4, not an asset name",
                     [](const BuildingsData& d) { return d.Progression.UnlockOrder.size() == 1; }},
        BadBuildings{"BasicAndInOrder",
                     R"({"buildings": [)" VENT R"(], "basic": ["Vent"], "unlockOrder": ["Vent"]})",
                     "buildings.json: unlockOrder[0] 'Vent' is listed already; it is left out",
                     [](const BuildingsData& d) {
                         // With Vent in both lists the basic one wins: it stays there and the
                         // unlock order ends up empty, which keeps the rule that a building is
                         // listed once.
                         return d.Progression.BasicBuildings.size() == 1 && d.Progression.UnlockOrder.empty();
                     }},
        BadBuildings{"CardUnknown", R"({"buildings": [)" VENT R"(], "cards": [{"building": "Sail"}]})",
                     "buildings.json: cards[0].building names no building 'Sail'; the card is left out",
                     [](const BuildingsData& d) { return d.Progression.Cards.cards.empty(); }},
        BadBuildings{"CardValueWrongType",
                     R"({"buildings": [)" VENT R"(], "cards": [{"building": "Vent", "value": "lots"}]})",
                     "buildings.json.cards[0].value",
                     [](const BuildingsData& d) { return d.Progression.Cards.cards.at(0).value == 0; }},
        BadBuildings{"PriceStepZero", R"({"upgradePriceStep": 0})",
                     "buildings.json: upgradePriceStep is 0, below 1; 50 is used",
                     [](const BuildingsData& d) { return d.Progression.UpgradePriceStep == 50; }},
        BadBuildings{"MaxLevelNegative", R"({"maxLevel": -1})",
                     "buildings.json: maxLevel is -1, below 1; 5 is used",
                     [](const BuildingsData& d) { return d.Progression.MaxLevel == 5; }},
        BadBuildings{"DelayZero", R"({"enemiesUnlockDelay": 0})",
                     "buildings.json: enemiesUnlockDelay is 0, below 1; 3 is used",
                     [](const BuildingsData& d) { return d.Progression.EnemiesUnlockDelay == 3; }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

#undef VENT

}  // namespace
