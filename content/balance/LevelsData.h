#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/render/Color.h"
#include "game/balance/LevelSetting.h"

namespace Tilefleet::Content {

// The levels of the game from data/levels.json: each level's five stages ("levels": [{"stages":
// [...]}]) with every member of a stage, the bags' entries as {"item", "weight"} with their
// accumulated weights computed here, and the rails' colours of the generated enemies and bosses.
struct LevelsData {
    static constexpr const char* kFile = "levels.json";
    static constexpr int kStagesPerLevel = 5;
    // What an empty or unusable bag falls back to.
    static constexpr const char* kFallbackRaft = "Rafts/LooseRaft";
    static constexpr const char* kFallbackDrowner = "Units/Swimmer";

    // Every count of a stage has a range; a value outside it is clamped with an error.
    struct Range {
        // debrisCount (times two rafts), drowersCount, chests, mines (and debrisSize).
        static constexpr int kMostPlaced = 200;
        static constexpr int kMostShips = 20;  // enemesCount
        static constexpr int kMostEnemySize = 60;
        static constexpr int kMostBossSize = 100;
        static constexpr int kMostInfluence = 20;  // enemyInfluence, bossInfluence
        static constexpr int kMostSeconds = 3600;  // timeBeforeBoss
    };
    static constexpr int kMostGameArea = 100;
    static constexpr std::size_t kMostBossDebris = 60;

    std::vector<Voral::Balance::LevelSetting> Levels;
    Engine::Color EnemyRails{0.18f, 0.18f, 0.22f, 1.0f};
    Engine::Color BossRails{0.45f, 0.08f, 0.1f, 1.0f};

    // Reads a parsed document. A bad member is logged as an error naming `name`, the level, the
    // stage and the member ("levels[2].stages[4].gameArea"), and a safe value is used: a count
    // outside its Range is clamped into it; a GameArea below 1 is 10, above 100 is 100; a stage whose content
    // does not fit its GameArea^2 nodes gets the smallest GameArea that holds it; a bag entry naming no
    // template of its kind (rafts for debris, units for drowers), or with a weight of 0 or less, is left out,
    // and an empty bag holds the fallback template; an extra boss raft naming no raft template (or past the
    // 60th) is left out; a hand-made boss naming no Bosses/ template is dropped, so the stage generates its
    // boss; a level with fewer than five stages repeats its last (or gets default stages). A document that is
    // no object, or without levels, gives one level of default stages.
    void Read(const Engine::JsonValue& document, std::string_view name = kFile);

    // data/levels.json, read once; it lives as long as the process.
    static const LevelsData& Authored();
    // The nodes a stage's content takes: 2 x DebrisCount + DrowersCount + Chests + 2 gem chests +
    // Mines, and one more left empty for the ships when it has enemies or a boss.
    static int NodesNeeded(const Voral::Balance::StageSetting& stage);
};

}  // namespace Tilefleet::Content
