#pragma once
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace Tilefleet::Content {

// The base scene as data/base.json authors it: the chains of camps (units per minute, level by
// level) and turrets (power), the colours of tiles and buildings, and the camera rig.
struct BaseBuildDef {
    static constexpr const char* kFile = "base.json";
    // The physics layers of the base: the ground the drag follows, tiles and buildings, and the
    // buttons of empty tiles.
    static constexpr int kGroundLayer = 4;
    static constexpr int kTileLayer = 10;
    static constexpr int kEmptyTileLayer = 11;

    std::vector<int> CampRates{5, 12, 25};
    std::vector<int> TurretPowers{1, 3, 7};
    Engine::Color TileColor{0.79f, 0.55f, 0.29f};
    Engine::Color BorderColor{0.48f, 0.29f, 0.13f};
    Engine::Color OutlineColor{1.0f, 0.88f, 0.3f};
    Engine::Color EmptyTileColor{1.0f, 1.0f, 1.0f, 0.33f};
    Engine::Color CampColor{0.85f, 0.33f, 0.23f};
    Engine::Color TurretColor{0.29f, 0.44f, 0.85f};
    Engine::Color RingColor{1.0f, 0.82f, 0.25f};
    Engine::Vector3 CameraPosition{-10.0f, 14.0f, -10.0f};
    Engine::Vector3 CameraAngle{45.0f, 45.0f, 0.0f};
    float FieldOfView = 50.0f;
    float PanSpeed = 0.6f;
    // The camera opens this much wider and eases in by this share of the way a second.
    float EaseInScale = 1.5f;
    float EaseInRate = 0.33f;
    // Crystals that open the base from the start screen (a new player has 110).
    int BaseOpenCrystals = 100;

    void Read(const Engine::JsonValue& document, std::string_view name);
    static BaseBuildDef Authored();
};

}  // namespace Tilefleet::Content
