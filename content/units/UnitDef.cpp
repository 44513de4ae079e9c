#include "content/units/UnitDef.h"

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

const std::vector<UnitDef>& UnitDef::Authored() {
    static const std::vector<UnitDef> units = DataFile::ReadList<UnitDef>("units.json", "units");
    return units;
}

const UnitDef* UnitDef::Find(std::string_view kind) {
    for (const UnitDef& unit : Authored()) {
        if (unit.Kind == kind) {
            return &unit;
        }
    }
    return nullptr;
}

}  // namespace Tilefleet::Content
