#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {
class JsonReader;
class JsonValue;
}  // namespace Engine

namespace Tilefleet::Content {

// One stage of the bonus tower: its look, its upgrade sprite, and whether it fires rockets (and
// how often) instead of bullets.
struct BonusTowerDef {
    std::string Mesh = "Tower";
    std::string Sprite = "tower";
    float Scale = 1.0f;
    bool Rockets = false;
    float RocketSeconds = 0.5f;

    void ReadJson(Engine::JsonReader& reader);
};

// The bonus scenes' settings, from data/bonus.json: the turret defence's swimmers (their life,
// body and spawn offsets), the tower's aim and its upgrade stages, its damage trigger and rockets,
// the physics layers of swimmers and shots, and the camera's play and overview poses.
struct BonusDef {
    static constexpr const char* kFile = "bonus.json";

    float SwimmerHp = 100.0f;
    float SwimmerRadius = 0.35f;
    float SwimmerHeight = 1.6f;
    std::vector<Engine::Vector3> SpawnOffsets{{-3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}};
    Engine::Vector3 AimDistance{0.0f, -0.8f, 8.0f};
    Engine::Vector3 AimScale{7.0f, 1.0f, 1.0f};
    float HeadHeight = 2.6f;
    float HitterRadius = 1.2f;
    float RocketRadius = 0.2f;
    float ExplosionRadius = 1.6f;
    int SwimmerLayer = 11;
    int ShotLayer = 12;
    std::vector<BonusTowerDef> Towers{{},
                                      {"Tower", "tower", 1.15f, false, 0.5f},
                                      {"Tower", "towers", 1.25f, true, 0.6f},
                                      {"Tower", "towers", 1.35f, true, 0.35f}};
    Engine::Vector3 PlayCamera{0.0f, 11.0f, -8.0f};
    Engine::Vector3 PlayAngle{42.0f, 0.0f, 0.0f};
    Engine::Vector3 OverviewCamera{0.0f, 16.0f, -6.0f};
    Engine::Vector3 OverviewAngle{60.0f, 0.0f, 0.0f};

    // Reads a parsed document; a missing member keeps its default, a bad one is reported naming
    // `name` and the member and keeps its default.
    void Read(const Engine::JsonValue& document, std::string_view name = kFile);
    // data/bonus.json, or the defaults after logging why it could not be read.
    static const BonusDef& Authored();

private:
    void ReadOffsets(const Engine::JsonValue& document, std::string_view name);
};

}  // namespace Tilefleet::Content
