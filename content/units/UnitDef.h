#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonReader.h"

namespace Tilefleet::Content {

// One kind of unit from data/units.json: infantry ("infantry") or a turret gunner ("static"),
// its health and damage scores, its contact volume and its looks.
struct UnitDef {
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

    static const std::vector<UnitDef>& Authored();
    // The unit of that kind, or null.
    static const UnitDef* Find(std::string_view kind);
};

}  // namespace Tilefleet::Content
