#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace Engine {
class JsonReader;
}

namespace Tilefleet::Content {

// The hand-made boss arrangements, from data/bosses.json: for each template name the
// arrangement's radius and the modifiers it adds to its ships, the boss ship's tiles and extra
// crew and the radius of its shield, and the shield towers around it; and how shields, beams,
// health bars and the boss camera look.
struct BossesDef {
    static constexpr const char* kFile = "bosses.json";
    static constexpr const char* kPlainRaft = "Rafts/Raft";
    // Ranges, past which a value is clamped or a list cut with an error: size and shieldRadius up
    // to 100, hpMod and dpMod up to 1000, 200 tiles and 32 crew a vessel, 20 towers a boss.
    static constexpr float kMostSize = 100.0f;
    static constexpr float kMostMod = 1000.0f;
    static constexpr std::size_t kMostTiles = 200;
    static constexpr std::size_t kMostCrew = 32;
    static constexpr std::size_t kMostTowers = 20;

    // A raft tile on the lattice of a vessel's first tile, which sits at cell (0, 0).
    struct Tile {
        int X = 0;
        int Z = 0;
        std::string Raft = kPlainRaft;
        std::vector<int> At;
        void ReadJson(Engine::JsonReader& reader);
    };
    // The tiles a vessel is grown by, each next to one before it, and the units it takes aboard
    // beyond the crew of its kind.
    struct Vessel {
        std::vector<Tile> Tiles;
        std::vector<std::string> Crew;
        void ReadJson(Engine::JsonReader& reader);
    };
    // A shield tower: a small enemy ship that does not sail, at (x, z) from the arrangement's centre.
    struct Tower : Vessel {
        Engine::Vector3 Position{0.0f};
        std::vector<float> At;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct Boss {
        std::string Name;
        float Size = 16.0f;
        float HpMod = 0.0f;
        float DpMod = 0.0f;
        float ShieldRadius = 5.0f;
        Vessel Ship;
        std::vector<Tower> Towers;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct Look {
        Engine::Color Shield{0.36f, 0.78f, 1.0f, 0.32f};
        Engine::Color Beam{0.5f, 0.9f, 1.0f, 1.0f};
        float BeamWidth = 0.35f;
        // The health bar: its size, and how far above the shield it floats.
        float BarLength = 6.0f;
        float BarWidth = 0.9f;
        float BarLift = 1.5f;
        Engine::Color BarBack{0.11f, 0.11f, 0.14f, 1.0f};
        Engine::Color BarFill{0.88f, 0.08f, 0.08f, 1.0f};
        // Seconds between a tower's sinking and its shield beam going out.
        float TowerFallDelay = 0.5f;
        Engine::Vector3 CameraOffset{0.0f, 26.0f, -15.0f};
        float CameraFieldOfView = 50.0f;
    };

    Look look;
    std::vector<Boss> Bosses;

    // Reads a parsed document. A bad member is logged as an error naming `name`, the boss and the
    // member, and a safe value is used: a number out of range keeps its default, a tile that is
    // not next to an earlier one or takes a cell twice is left out, an unknown raft template is a
    // plain raft, an unknown unit is left out, and so is a boss without a name.
    void Read(const Engine::JsonValue& document, std::string_view name = kFile);
    // The arrangement with this template name, or null.
    const Boss* FindIn(std::string_view templateName) const;

    // data/bosses.json, read once; the defaults after logging why it could not be read.
    static const BossesDef& Authored();
};

}  // namespace Tilefleet::Content
