/*
 * Reads unit definitions from JSON, brings their numbers into range and finds them by kind. Read
 * fills the list and runs Check on each entry; Authored does this once for the unit file and keeps
 * the result, which Find searches.
 */
#include "content/units/UnitDef.h"

#include "content/DataFields.h"
#include "content/DataFile.h"

namespace Tilefleet::Content {

void UnitDef::ReadJson(Engine::JsonReader& reader) {
    reader.Read("kind", Kind);
    reader.Read("type", Type);
    reader.Read("healtyScore", HealtyScore);
    reader.Read("damageScore", DamageScore);
    reader.Read("contactRadius", ContactRadius);
    reader.Read("mesh", Mesh);
    reader.Read("hats", Hats);
    reader.Read("headMesh", HeadMesh);
    reader.Read("bulletLifetimePerMeter", BulletLifetimePerMeter);
}

void UnitDef::Check(std::string_view file, const std::string& at) {
    DataFields::Clamp(file, at + ".healtyScore", HealtyScore, 0.0f, kMostScore);
    DataFields::Clamp(file, at + ".damageScore", DamageScore, 0.0f, kMostScore);
    DataFields::Clamp(file, at + ".contactRadius", ContactRadius, kLeastContactRadius, kMostContactRadius);
    DataFields::Clamp(file, at + ".bulletLifetimePerMeter", BulletLifetimePerMeter, 0.0f,
                      kMostBulletLifetime);
}

std::vector<UnitDef> UnitDef::Read(const Engine::JsonValue& document, std::string_view file) {
    std::vector<UnitDef> units;
    // A document that is not an object, such as a bare array, gives an empty list, with no report
    // made here.
    if (!document.IsObject()) {
        return units;
    }
    Engine::JsonReader reader(document, std::string(file));
    reader.Read("units", units);
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The index tells the entries apart in a report: a bad score in the third one is named
        // units[2].healtyScore.
        units[i].Check(file, "units[" + std::to_string(i) + "]");
    }
    return units;
}

const std::vector<UnitDef>& UnitDef::Authored() {
    static const std::vector<UnitDef> units = Read(DataFile::Read(kFile));
    return units;
}

// The first match wins if a kind is listed twice. The pointer stays valid because the static list
// is const once loaded.
const UnitDef* UnitDef::Find(std::string_view kind) {
    for (const UnitDef& unit : Authored()) {
        if (unit.Kind == kind) {
            return &unit;
        }
    }
    return nullptr;
}

}  // namespace Tilefleet::Content
