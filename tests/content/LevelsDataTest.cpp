/*
 * Checks LevelsData against the game's own level file, against copies of it with one piece of text
 * swapped, and against a tiny inline document. The fixture makes a broken copy by replacing text,
 * writing it to a temporary folder and reading it back under the copy's path. Each test captures
 * the log first, then compares the reports with the values the data ended up holding, so a repair
 * has to be both announced and usable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/DataFile.h"
#include "content/balance/LevelsData.h"
#include "engine/json/JsonValue.h"
#include "engine/log/LogCapture.h"
#include "tests/balance/StageKit.h"
#include "tests/support/TempDir.h"

using Tilefleet::Content::LevelsData;

namespace {

// Reads the whole file in one go; a file that cannot be opened gives an empty string.
std::string Text(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LevelsDataTest : public Tests::StageWorld {
protected:
    // The game's data with one text replaced, written to a temporary folder and read from there.
    LevelsData Broken(const std::string& from, const std::string& to) {
        std::string text = Text(Tilefleet::Content::DataFile::PathOf(LevelsData::kFile));
        // Only the first match is replaced, so text that opens a stage changes
        // levels[0].stages[0]. The search text must match the file character for character, spaces
        // included.
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        const std::filesystem::path copy = folder.Path() / LevelsData::kFile;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the next lines read it back. Opening it also truncates the copy left by
        // an earlier case of the same test.
        std::ofstream(copy) << text;
        LevelsData data;
        // The copy's path ends in kFile, so a report that names the path also contains the file
        // name the tests look for.
        data.Read(Engine::JsonValue::Parse(Text(copy)).value, copy.string());
        return data;
    }
    Tests::TempDir folder;
};

TEST_F(LevelsDataTest, TheGamesLevelsLoadWithoutAReportAndWithTheirWeightsSummed) {
    // Comes before the read, because a boss whose name has no template is reported as an error.
    EnsureBossTemplates();
    Engine::LogCapture log;
    LevelsData data;
    data.Read(Engine::JsonValue::Parse(Text(Tilefleet::Content::DataFile::PathOf(LevelsData::kFile))).value);
    EXPECT_FALSE(log.Contains("", Engine::LogKind::Error));
    ASSERT_GE(data.Levels.size(), 12u);
    const auto& debris = data.Levels[0].Stage1.Debris;
    ASSERT_EQ(debris.Count(), 2);
    // With two entries, the running sum at the last one must equal the bag's total. A total above
    // the first weight then shows that the second entry adds to it.
    EXPECT_EQ(debris.list[1].AccumulatedWeight, debris.accumulatedWeight);
    EXPECT_GT(debris.accumulatedWeight, debris.list[0].Weight);
    // Indices count from zero: this is the third level, and its Stage5 is what the reports call
    // levels[2].stages[4].
    EXPECT_EQ(data.Levels[2].Stage5.Boss, "Bosses/Fortress");
    EXPECT_EQ(data.Levels[5].Stage5.Boss, "Bosses/Citadel");
    EXPECT_EQ(data.Levels[9].Stage5.Boss, "Bosses/Armada");
    // The first level teaches: a small sea, a short countdown, one small enemy, a small boss.
    const auto& first = data.Levels[0].Stage1;
    EXPECT_LE(first.GameArea, 14);
    EXPECT_GE(first.TimeBeforeBoss, 20);
    EXPECT_LE(data.Levels[0].Stage5.TimeBeforeBoss, 30);
    EXPECT_LE(first.EnemesCount, 1);
    EXPECT_LT(first.BossSize, data.Levels[11].Stage5.BossSize);
    EXPECT_LT(first.GameArea, data.Levels[11].Stage5.GameArea);
}

struct BrokenCase {
    const char* name;
    std::string from;
    std::string to;
    const char* report;
};

TEST_F(LevelsDataTest, ABrokenCopyReportsTheFileLevelStageAndMemberAndUsesASafeValue) {
    EnsureBossTemplates();
    const std::string firstStage = R"({"gameArea": 12, "debrisCount": 6,)";
    // In the second case a side of 3 gives 3 * 3 = 9 nodes for 22 things. A side of 4 gives 16,
    // still too few, so 5 with its 25 nodes is the smallest that fits.
    const BrokenCase cases[] = {
        {"a sea without nodes", firstStage, R"({"gameArea": 0, "debrisCount": 6,)",
         "levels[0].stages[0].gameArea is 0, below 1; 10 is used"},
        {"more content than nodes", firstStage, R"({"gameArea": 3, "debrisCount": 6,)",
         "levels[0].stages[0].gameArea is 3: its 9 nodes cannot hold the 22 the stage places; 5 is used"},
        {"a negative count", firstStage, R"({"gameArea": 12, "debrisCount": -2,)",
         "levels[0].stages[0].debrisCount is -2, below 0; 0 is used"},
        {"an unknown raft", R"("Rafts/Raft")", R"("Rafts/Nothing")",
         "levels[0].stages[0].debris[1].item names no template 'Rafts/Nothing'; the entry is left out"},
        {"an unknown boss", R"("Bosses/Fortress")", R"("Bosses/Nothing")",
         "levels[2].stages[4].boss names no template 'Bosses/Nothing'; the generated boss is used"},
    };
    for (const BrokenCase& broken : cases) {
        SCOPED_TRACE(broken.name);
        // A fresh capture per case, so a report from an earlier case cannot satisfy this one.
        Engine::LogCapture log;
        const LevelsData data = Broken(broken.from, broken.to);
        EXPECT_TRUE(log.Contains(LevelsData::kFile, Engine::LogKind::Error));
        EXPECT_TRUE(log.Contains(broken.report, Engine::LogKind::Error)) << "expected: " << broken.report;
        ASSERT_GE(data.Levels.size(), 12u);
        const auto& stage = data.Levels[0].Stage1;
        // Must hold for every case, whichever member was broken: what the stage places fits on its
        // square of nodes.
        EXPECT_LE(LevelsData::NodesNeeded(stage), stage.GameArea * stage.GameArea);
        EXPECT_GE(stage.DebrisCount, 0);
        // The unknown raft was the second of two entries, so leaving it out still keeps the first.
        EXPECT_GE(stage.Debris.Count(), 1);
        // An empty name is how the data asks for the generated boss. It may appear only in the
        // case that broke the boss; the std::string makes this a comparison of text, not of
        // pointers.
        EXPECT_EQ(data.Levels[2].Stage5.Boss.empty(), std::string(broken.name) == "an unknown boss");
    }
}

TEST_F(LevelsDataTest, AnEmptyBagHoldsTheFallbackAndAShortLevelRepeatsItsLastStage) {
    Engine::LogCapture log;
    LevelsData data;
    // One bag is empty and the other holds a single entry of weight 0, so neither has any weight
    // to draw by. Only one stage is given, and Stage5 must repeat its gameArea of 6.
    data.Read(
        Engine::JsonValue::Parse(
            R"({"levels": [{"stages": [{"gameArea": 6, "debris": [], "drowers": [{"item": "Units/Swimmer", "weight": 0}]}]}]})")
            .value,
        "short.json");
    ASSERT_EQ(data.Levels.size(), 1u);
    ASSERT_EQ(data.Levels[0].Stage1.Debris.Count(), 1);
    ASSERT_EQ(data.Levels[0].Stage1.Drowers.Count(), 1);
    EXPECT_EQ(data.Levels[0].Stage1.Debris.list[0].Item, LevelsData::kFallbackRaft);
    EXPECT_EQ(data.Levels[0].Stage1.Drowers.list[0].Item, LevelsData::kFallbackDrowner);
    EXPECT_EQ(data.Levels[0].Stage5.GameArea, 6);
    EXPECT_TRUE(
        log.Contains("short.json: levels[0].stages[0].debris has no usable entry", Engine::LogKind::Error));
    EXPECT_TRUE(log.Contains("short.json: levels[0].stages has 1 stages, not 5", Engine::LogKind::Error));
}

}  // namespace
