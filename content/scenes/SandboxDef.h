#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace Engine {
class JsonReader;
}

namespace Tilefleet::Content {

// How many of one kind of thing the sandbox sea holds, and the ring around the player's ship they
// are placed in (distances from the ship's centre, in world units).
struct SandboxRing {
    int Count = 0;
    float MinRadius = 6.0f;
    float MaxRadius = 24.0f;

    void ReadJson(Engine::JsonReader& reader);
};

// The designer's sandbox sea around the player's ship, from data/sandbox.json: the play area, the
// camera that follows the ship, the rings of loose rafts, swimmers, money chests, explosive
// barrels and roaming enemy ships, the chests' money, the enemies' crews, the rails' colours and
// the delay before a lost ship's scene restarts. With "layoutSeed" the layout is the same in every
// run; without it the layout follows the engine's random generator (the command line's --seed).
struct SandboxDef {
    static constexpr const char* kFile = "sandbox.json";
    // Nothing is placed nearer to the player's ship centre than this: its first tile and a margin.
    static constexpr float kPlayerClearance = 4.0f;
    // Ranges, past which a value is clamped with an error: areaSize up to 400, restartSeconds 0
    // to 600, each ring's count 0 to 200 (enemies 0 to 20), enemyCrew 0 to 32, chestMoney 0 to
    // 1000000.
    static constexpr float kMostAreaSize = 400.0f;
    static constexpr float kMostRestartSeconds = 600.0f;
    static constexpr int kMostInRing = 200;
    static constexpr int kMostEnemies = 20;
    static constexpr int kMostCrew = 32;
    static constexpr int kMostChestMoney = 1'000'000;

    float AreaSize = 40.0f;
    float RestartSeconds = 3.0f;
    Engine::Vector3 LookOffset{0.0f, 22.0f, -12.0f};
    Engine::Vector3 LookAngle{60.0f, 0.0f, 0.0f};
    float FieldOfView = 50.0f;
    Engine::Color PlayerRails{0.86f, 0.2f, 0.16f, 1.0f};
    Engine::Color EnemyRails{0.18f, 0.18f, 0.22f, 1.0f};
    Engine::Color LooseRails{0.92f, 0.88f, 0.78f, 1.0f};
    SandboxRing LooseRafts{12, 6.0f, 24.0f};
    SandboxRing Swimmers{8, 6.0f, 24.0f};
    SandboxRing Chests{6, 8.0f, 28.0f};
    SandboxRing Barrels{4, 8.0f, 28.0f};
    SandboxRing Enemies{2, 18.0f, 30.0f};
    int ChestMoney = 50;
    int EnemyCrew = 2;
    std::string EnemyCrewUnit = "Units/Infantry";
    std::string SwimmerUnit = "Units/Swimmer";
    std::optional<int> LayoutSeed;

    // Reads a parsed document; every member that is missing keeps its default, and every member of
    // the wrong type or out of range is logged as an error naming `name` and the member, its
    // default kept. A document that is no object is logged and leaves every default.
    void Read(const Engine::JsonValue& document, std::string_view name = kFile);
    // data/sandbox.json, or the defaults after logging why it could not be read.
    static SandboxDef Authored();

private:
    void Check(std::string_view name);
};

}  // namespace Tilefleet::Content
