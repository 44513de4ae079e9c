/*
 * Reads the levels document into plain records first, then checks them stage by stage and builds
 * the settings the game plays. Each stage has its counts clamped, its bags and template names
 * filtered and, last of all, its area fitted to what is left. Every level leaves with exactly
 * kStagesPerLevel stages, and Read always leaves at least one level, so users of Levels need not
 * handle an empty list. Problems are logged with the path of the member and replaced by a usable
 * value.
 */
#include "content/balance/LevelsData.h"

#include <cmath>
#include <string>
#include <tuple>

#include "content/DataFields.h"
#include "content/DataFile.h"
#include "content/DataReport.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/balance/GemChestGenerator.h"

namespace Tilefleet::Content {

namespace {

using Voral::Balance::LevelSetting;
using Voral::Balance::StageSetting;
using Bag = Voral::Utility::Bag<std::string>;

// Not final: StageCheck::Area still enlarges it when the stage's content needs more nodes.
constexpr int kFallbackGameArea = 10;

std::string Indexed(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// A stage as authored; the members are the fields' names in lower camel case.
struct StageRecord {
    // The bags are read as plain entries beside the stage, because a Bag is built only after
    // StageCheck::Entries has dropped the unusable ones.
    StageSetting stage;
    std::vector<Voral::Utility::BagEntry<std::string>> debris;
    std::vector<Voral::Utility::BagEntry<std::string>> drowers;

    void ReadJson(Engine::JsonReader& reader) {
        reader.Read("gameArea", stage.GameArea);
        reader.Read("debrisCount", stage.DebrisCount);
        reader.Read("debrisSize", stage.DebrisSize);
        reader.Read("debris", debris);
        reader.Read("drowersCount", stage.DrowersCount);
        reader.Read("drowers", drowers);
        reader.Read("enemesCount", stage.EnemesCount);
        reader.Read("enemySize", stage.EnemySize);
        reader.Read("enemyInfluence", stage.EnemyInfluence);
        reader.Read("chests", stage.Chests);
        reader.Read("mines", stage.Mines);
        reader.Read("bossSize", stage.BossSize);
        reader.Read("bossInfluence", stage.BossInfluence);
        reader.Read("bossDebris", stage.BossDebris);
        reader.Read("boss", stage.Boss);
        reader.Read("timeBeforeBoss", stage.TimeBeforeBoss);
    }
};

struct LevelRecord {
    std::vector<StageRecord> stages;
    void ReadJson(Engine::JsonReader& reader) { reader.Read("stages", stages); }
};

// Checks one stage of the file; `at` is its path ("levels[2].stages[4]").
class StageCheck {
public:
    // The file name is kept as a view and has to outlive the check; the path is owned, since
    // callers build it on the fly.
    StageCheck(std::string_view file, std::string at) : _file(file), _at(std::move(at)) {}

    // Every count may be 0 but not negative: with a `most` of 200, 250 becomes 200 and -3 becomes
    // 0.
    void Within(const char* member, int& value, int most) const {
        DataFields::Clamp(_file, _at + "." + member, value, 0, most);
    }

    // The entries of a bag whose items are templates of `folder` ("Rafts/").
    Bag Entries(const char* member, std::vector<Voral::Utility::BagEntry<std::string>> entries,
                std::string_view folder, const char* fallback) const {
        std::vector<Voral::Utility::BagEntry<std::string>> kept;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& entry = entries[i];
            // Built from the position in the file, so the message stays right after earlier
            // entries were left out.
            const std::string path = Indexed(member, i);
            if (!DataFields::IsTemplateOf(_file, _at + "." + path + ".item", entry.Item, folder,
                                          "the entry is left out")) {
                continue;
            }
            // Written as a negation so that a NaN weight is refused too; "Weight <= 0" would let
            // it through.
            if (!(entry.Weight > 0.0f)) {
                Report(path + ".weight", "is " + DataReport::Number(entry.Weight) + ", not above 0",
                       "the entry is left out");
            } else {
                kept.push_back(entry);
            }
        }
        if (kept.empty()) {
            Report(member, "has no usable entry", std::string("'") + fallback + "' is used");
            // Goes in without the checks above, so a fallback has to name an existing template.
            // With it the bag is never empty.
            kept.push_back({1.0f, 0.0f, 0.0f, fallback});
        }
        return Bag(std::move(kept));
    }

    void Templates(const char* member, std::vector<std::string>& names, std::string_view folder) const {
        std::vector<std::string> kept;
        // The limit counts names kept, not names read, so a bad name does not use up a place: if 3
        // of the first 60 are refused, the loop goes on to the 63rd.
        for (std::size_t i = 0; i < names.size() && kept.size() < LevelsData::kMostBossDebris; ++i) {
            if (DataFields::IsTemplateOf(_file, _at + "." + Indexed(member, i), names[i], folder,
                                         "it is left out")) {
                kept.push_back(names[i]);
            }
        }
        names = std::move(kept);
    }

    void Boss(std::string& boss) const {
        // An empty name is a valid choice, meaning that the boss is generated, so it is not
        // reported. A name that fails the check is cleared to the same state.
        if (!boss.empty() &&
            !DataFields::IsTemplateOf(_file, _at + ".boss", boss, "Bosses/", "the generated boss is used")) {
            boss.clear();
        }
    }

    void Area(StageSetting& stage) const {
        // Comes before the clamp, which would turn 0 into 1 instead of the fallback of 10.
        if (stage.GameArea < 1) {
            Report("gameArea", "is " + std::to_string(stage.GameArea) + ", below 1",
                   std::to_string(kFallbackGameArea) + " is used");
            stage.GameArea = kFallbackGameArea;
        }
        DataFields::Clamp(_file, _at + ".gameArea", stage.GameArea, 1, LevelsData::kMostGameArea);
        const int needed = LevelsData::NodesNeeded(stage);
        // With 40 debris, 20 drowers, 5 chests, 10 mines and an enemy the stage needs 80 + 20 + 5
        // + 2 + 10 + 1 = 118 nodes. An area of 10 has only 100; the root of 118 is about 10.9, so
        // 11 is used, with 121 nodes.
        if (needed > stage.GameArea * stage.GameArea) {
            const int fitting = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(needed))));
            Report("gameArea",
                   "is " + std::to_string(stage.GameArea) + ": its " +
                       std::to_string(stage.GameArea * stage.GameArea) + " nodes cannot hold the " +
                       std::to_string(needed) + " the stage places",
                   std::to_string(fitting) + " is used");
            // Needs no second clamp: with every count at its limit of 200 the stage needs 1003
            // nodes, which gives 32, well below kMostGameArea.
            stage.GameArea = fitting;
        }
    }

private:
    void Report(const std::string& member, const std::string& problem, const std::string& outcome) const {
        DataReport::BadMember(_file, _at + "." + member, problem, outcome);
    }

    std::string_view _file;
    std::string _at;
};

StageSetting Checked(StageRecord record, std::string_view file, const std::string& at) {
    const StageCheck check(file, at);
    // Moves out only the stage; the record's two entry lists are still whole and are moved further
    // down.
    StageSetting stage = std::move(record.stage);
    using Range = LevelsData::Range;
    // Each row holds the member's name for messages, a pointer into the local stage, through which
    // the value is corrected in place, and its upper limit. The game area is not in the table
    // because Area checks it against the content.
    for (auto [member, value, most] : {std::tuple{"debrisCount", &stage.DebrisCount, Range::kMostPlaced},
                                       {"debrisSize", &stage.DebrisSize, Range::kMostPlaced},
                                       {"drowersCount", &stage.DrowersCount, Range::kMostPlaced},
                                       {"enemesCount", &stage.EnemesCount, Range::kMostShips},
                                       {"enemySize", &stage.EnemySize, Range::kMostEnemySize},
                                       {"enemyInfluence", &stage.EnemyInfluence, Range::kMostInfluence},
                                       {"chests", &stage.Chests, Range::kMostPlaced},
                                       {"mines", &stage.Mines, Range::kMostPlaced},
                                       {"bossSize", &stage.BossSize, Range::kMostBossSize},
                                       {"bossInfluence", &stage.BossInfluence, Range::kMostInfluence},
                                       {"timeBeforeBoss", &stage.TimeBeforeBoss, Range::kMostSeconds}}) {
        check.Within(member, *value, most);
    }
    stage.Debris = check.Entries("debris", std::move(record.debris), "Rafts/", LevelsData::kFallbackRaft);
    stage.Drowers =
        check.Entries("drowers", std::move(record.drowers), "Units/", LevelsData::kFallbackDrowner);
    check.Templates("bossDebris", stage.BossDebris, "Rafts/");
    check.Boss(stage.Boss);
    // Has to follow the clamping, because it sizes the area by the counts. Before it, a mistyped
    // huge count would enlarge the area.
    check.Area(stage);
    return stage;
}

// The default stage, with its bags filled so that it can be played.
StageSetting DefaultStage() {
    // Members other than the two bags keep StageSetting's own defaults; this stage does not go
    // through Checked.
    StageSetting stage;
    stage.Debris = Bag({{1.0f, 0.0f, 0.0f, LevelsData::kFallbackRaft}});
    stage.Drowers = Bag({{1.0f, 0.0f, 0.0f, LevelsData::kFallbackDrowner}});
    return stage;
}

// Seven records give the first five stages, three give stages 0, 1, 2, 2, 2, and none gives five
// default stages. Records past the fifth are not checked.
LevelSetting Level(std::vector<StageRecord> records, std::string_view file, const std::string& at) {
    std::vector<StageSetting> stages;
    for (std::size_t i = 0; i < records.size() && i < LevelsData::kStagesPerLevel; ++i) {
        stages.push_back(Checked(std::move(records[i]), file, Indexed(at + ".stages", i)));
    }
    if (records.size() != LevelsData::kStagesPerLevel) {
        DataReport::BadMember(file, at + ".stages",
                              "has " + std::to_string(records.size()) + " stages, not " +
                                  std::to_string(LevelsData::kStagesPerLevel),
                              stages.empty() ? "default stages are used"
                              : records.size() > LevelsData::kStagesPerLevel
                                  ? "the stages past five are left out"
                                  : "the last one fills the missing ones");
    }
    // The conditional yields a copy, so the vector may reallocate while it takes in its own last
    // element. Filling after the checks also means that the problems of a repeated stage are
    // logged once.
    while (stages.size() < LevelsData::kStagesPerLevel) {
        stages.push_back(stages.empty() ? DefaultStage() : stages.back());
    }
    // Names the five stages one by one, so a change of kStagesPerLevel has to be made here too.
    return LevelSetting{stages[0], stages[1], stages[2], stages[3], stages[4]};
}

}  // namespace

int LevelsData::NodesNeeded(const StageSetting& stage) {
    // One node is kept free however many ships there are. The boss counts through BossSize alone;
    // the name of a hand-made boss plays no part.
    const bool ships = stage.EnemesCount > 0 || stage.BossSize > 0;
    return 2 * stage.DebrisCount + stage.DrowersCount + stage.Chests +
           Voral::Balance::GemChestGenerator::kGemChests + stage.Mines + (ships ? 1 : 0);
}

void LevelsData::Read(const Engine::JsonValue& document, std::string_view name) {
    std::vector<LevelRecord> records;
    if (document.IsObject()) {
        Engine::JsonReader reader(document, std::string(name));
        reader.Read("levels", records);
        DataFields::ReadColor(reader, name, "enemyRails", EnemyRails);
        DataFields::ReadColor(reader, name, "bossRails", BossRails);
    } else {
        Engine::Log::Error(std::string(name) + ": expected an object, found " + document.Describe());
    }
    // No level is dropped, whatever is wrong in it, so on a fresh object the index in the messages
    // is also the index in Levels.
    for (std::size_t i = 0; i < records.size(); ++i) {
        Levels.push_back(Level(std::move(records[i].stages), name, Indexed("levels", i)));
    }
    // Also reached when the document is no object, as `records` is then empty.
    if (Levels.empty()) {
        DataReport::BadMember(name, "levels", "holds no level", "one level of default stages is used");
        Levels.push_back(Level({}, name, "levels[0]"));
    }
}

const LevelsData& LevelsData::Authored() {
    // Read copes with any document, a null one included, so the result needs no check here.
    static const LevelsData data = [] {
        LevelsData read;
        read.Read(DataFile::Read(kFile), kFile);
        return read;
    }();
    return data;
}

}  // namespace Tilefleet::Content
