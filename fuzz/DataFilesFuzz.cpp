// Every reader of the data folder, given the same document: whatever it holds, each reader
// answers values the game can use, and none throws, overflows or runs without end.
#include <cstddef>
#include <cstdint>

#include "content/balance/BuildingsData.h"
#include "content/balance/LevelsData.h"
#include "content/bosses/BossesDef.h"
#include "content/rafts/BuildingRaftsDef.h"
#include "content/rafts/RaftTileDef.h"
#include "content/scenes/BaseBuildDef.h"
#include "content/scenes/BonusDef.h"
#include "content/scenes/LevelSceneDef.h"
#include "content/scenes/SandboxDef.h"
#include "content/skins/SkinsData.h"
#include "content/ui/RewardsDef.h"
#include "content/units/UnitDef.h"
#include "content/vessels/VesselDef.h"
#include "engine/json/JsonValue.h"
#include "fuzz/FuzzInput.h"

namespace {
void ReadEveryFile(const Engine::JsonValue& document) {
    using namespace Tilefleet::Content;
    Tilefleet::Content::SandboxDef().Read(document);
    LevelsData levels;
    levels.Read(document);
    for (const Voral::Balance::LevelSetting& level : levels.Levels) {
        for (int stage = 0; stage < LevelsData::kStagesPerLevel; ++stage) {
            // The generator places this many nodes: it must fit the sea it is given.
            if (LevelsData::NodesNeeded(level.GetStage(stage)) >
                level.GetStage(stage).GameArea * level.GetStage(stage).GameArea) {
                __builtin_trap();
            }
        }
    }
    BuildingsData().Read(document);
    BuildingRaftsDef().Read(document);
    BossesDef().Read(document);
    LevelSceneDef().Read(document);
    BaseBuildDef().Read(document, "base.json");
    BonusDef().Read(document);
    SkinsData().Read(document);
    RewardsDef().Read(document, "rewards.json");
    RaftTileDef::Read(document);
    UnitDef::Read(document);
    VesselDef::Read(document);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::JsonParseResult parsed = Engine::JsonValue::Parse(Fuzz::Text(data, size));
    if (parsed.Ok()) {
        ReadEveryFile(parsed.value);
    }
    return 0;
}
