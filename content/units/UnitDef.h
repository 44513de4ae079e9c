#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonReader.h"

namespace Tilefleet::Content {

// One kind of unit from data/units.json: infantry ("infantry") or a turret gunner ("static"),
// its health and damage scores, its contact volume and its looks.
struct UnitDef {
    static constexpr const char* kFile = "units.json";
    // Ranges: scores 0 to 1000000, contactRadius 0.05 to 10, bulletLifetimePerMeter 0 to 10.
    static constexpr float kMostScore = 1e6f;
    static constexpr float kLeastContactRadius = 0.05f;
    static constexpr float kMostContactRadius = 10.0f;
    static constexpr float kMostBulletLifetime = 10.0f;

    std::string Kind;
    std::string Type = "infantry";
    float HealtyScore = 10.0f;
    float DamageScore = 1.0f;
    float ContactRadius = 0.5f;
    std::string Mesh = "Soldier";
    // Infantry: the hat objects, the first one always shown.
    std::vector<std::string> Hats;
    // Static units: the turning head and the bullet effect's lifetime per unit of distance.
    std::string HeadMesh = "TurretHead";
    float BulletLifetimePerMeter = 0.05f;

    void ReadJson(Engine::JsonReader& reader);
    // The list "units" of a parsed document, every number clamped into its range, each fault reported with
    // `file` and the member.
    static std::vector<UnitDef> Read(const Engine::JsonValue& document, std::string_view file = kFile);

    static const std::vector<UnitDef>& Authored();
    // The unit of that kind, or null.
    static const UnitDef* Find(std::string_view kind);

private:
    void Check(std::string_view file, const std::string& at);
};

}  // namespace Tilefleet::Content
