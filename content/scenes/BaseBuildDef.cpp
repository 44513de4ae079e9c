/*
 * Fills the base scene's settings from base.json, starting from the in-class defaults. Read takes
 * the members in and then repairs the level chains, the ease-in numbers and the opening price,
 * which have lower bounds. Authored builds a new def on each call and returns it by value, so a
 * caller may change its copy freely.
 */
#include "content/scenes/BaseBuildDef.h"

#include <string>

#include "content/DataFields.h"
#include "content/DataFile.h"
#include "content/DataReport.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"

namespace Tilefleet::Content {

namespace {
// A chain needs at least one level, and every level a positive number.
void CheckChain(std::string_view file, const char* member, std::vector<int>& chain, int fallback) {
    // Comes before the loop, so the added level is checked like the others; both callers pass a
    // fallback of at least 1.
    if (chain.empty()) {
        DataReport::BadMember(file, member, "is empty",
                              "one level of " + std::to_string(fallback) + " is used");
        chain.push_back(fallback);
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // A bad level is replaced where it stands and the chain keeps its length: camp rates of 5,
        // 0, 25 become 5, 5, 25.
        DataFields::AtLeast(file, std::string(member) + "[" + std::to_string(i) + "]", chain[i], 1, fallback);
    }
}
}  // namespace

void BaseBuildDef::Read(const Engine::JsonValue& document, std::string_view name) {
    if (!document.IsObject()) {
        Engine::Log::Error(std::string(name) + ": expected an object; the base's defaults are used");
        return;
    }
    Engine::JsonReader reader(document, std::string(name));
    reader.Read("campRates", CampRates);
    reader.Read("turretPowers", TurretPowers);
    CheckChain(name, "campRates", CampRates, 5);
    CheckChain(name, "turretPowers", TurretPowers, 1);
    DataFields::ReadColor(reader, name, "tileColor", TileColor);
    DataFields::ReadColor(reader, name, "borderColor", BorderColor);
    DataFields::ReadColor(reader, name, "outlineColor", OutlineColor);
    DataFields::ReadColor(reader, name, "emptyTileColor", EmptyTileColor);
    DataFields::ReadColor(reader, name, "campColor", CampColor);
    DataFields::ReadColor(reader, name, "turretColor", TurretColor);
    DataFields::ReadColor(reader, name, "ringColor", RingColor);
    DataFields::ReadVector(reader, name, "cameraPosition", CameraPosition);
    DataFields::ReadVector(reader, name, "cameraAngle", CameraAngle);
    reader.Read("fieldOfView", FieldOfView);
    reader.Read("panSpeed", PanSpeed);
    reader.Read("easeInScale", EaseInScale);
    reader.Read("easeInRate", EaseInRate);
    // The last argument is the replacement value. It repeats the header's initialiser, so a
    // changed default has to be changed in both places.
    DataFields::AtLeast(name, "easeInScale", EaseInScale, 1.0f, 1.5f);
    DataFields::AtLeast(name, "easeInRate", EaseInRate, 0.01f, 0.33f);
    reader.Read("baseOpenCrystals", BaseOpenCrystals);
    DataFields::AtLeast(name, "baseOpenCrystals", BaseOpenCrystals, 0, 100);
}

BaseBuildDef BaseBuildDef::Authored() {
    BaseBuildDef def;
    const Engine::JsonValue document = DataFile::Read(kFile);
    if (document.IsNull()) {
        Engine::Log::Error(std::string(kFile) + ": the base's defaults are used");
        return def;
    }
    def.Read(document, kFile);
    return def;
}

}  // namespace Tilefleet::Content
