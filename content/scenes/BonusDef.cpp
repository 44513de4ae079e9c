/*
 * Turns a parsed JSON document into the bonus scenes' settings, starting from the defaults set in
 * the class and overwriting what the document supplies. Values are read first and checked
 * afterwards, so a bad value is stored for a moment and then replaced from a fresh set of
 * defaults. Authored() runs this once on the data file and hands the same read-only object to each
 * caller.
 */
#include "content/scenes/BonusDef.h"

#include <string>

#include "content/DataFields.h"
#include "content/DataFile.h"
#include "content/DataReport.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/log/Log.h"

namespace Tilefleet::Content {

namespace {
// Exclusive upper bound: layer 31 passes the check in Read and layer 32 fails it.
constexpr int kLayers = 32;
}  // namespace

void BonusTowerDef::ReadJson(Engine::JsonReader& reader) {
    reader.Read("mesh", Mesh);
    reader.Read("sprite", Sprite);
    reader.Read("scale", Scale);
    reader.Read("rockets", Rockets);
    reader.Read("rocketSeconds", RocketSeconds);
}

// All or nothing: entries collect in a local list that replaces SpawnOffsets only once the whole
// array has passed, so one bad entry can't leave a mix of old and new offsets.
void BonusDef::ReadOffsets(const Engine::JsonValue& document, std::string_view name) {
    const Engine::JsonValue* offsets = document.Find("spawnOffsets");
    if (offsets == nullptr) {
        return;
    }
    std::vector<Engine::Vector3> read;
    const bool list = offsets->IsArray() && offsets->Size() > 0;
    for (std::size_t i = 0; list && i < offsets->Size(); ++i) {
        const Engine::JsonValue& p = (*offsets)[i];
        if (!p.IsArray() || p.Size() != 3) {
            break;
        }
        read.emplace_back(p[0].AsFloat(), p[1].AsFloat(), p[2].AsFloat());
    }
    // A malformed entry ends the loop early and leaves the list short. With three entries and the
    // second holding two numbers, one was read against three, so the array is rejected.
    if (!list || read.size() != offsets->Size()) {
        DataReport::BadMember(name, "spawnOffsets", "is no list of [x, y, z] offsets",
                              "the default offsets are used");
        return;
    }
    SpawnOffsets = std::move(read);
}

void BonusDef::Read(const Engine::JsonValue& document, std::string_view name) {
    if (!document.IsObject()) {
        Engine::Log::Error(std::string(name) + ": expected an object, found " + document.Describe() +
                           "; the bonus scenes' defaults are used");
        return;
    }
    // An untouched copy is needed because the reads below overwrite this object's own values
    // before they are checked.
    const BonusDef defaults;
    Engine::JsonReader reader(document, std::string(name));
    reader.Read("swimmerHp", SwimmerHp);
    reader.Read("swimmerRadius", SwimmerRadius);
    reader.Read("swimmerHeight", SwimmerHeight);
    ReadOffsets(document, name);
    DataFields::ReadVector(reader, name, "aimDistance", AimDistance);
    DataFields::ReadVector(reader, name, "aimScale", AimScale);
    reader.Read("headHeight", HeadHeight);
    reader.Read("hitterRadius", HitterRadius);
    reader.Read("rocketRadius", RocketRadius);
    reader.Read("explosionRadius", ExplosionRadius);
    reader.Read("swimmerLayer", SwimmerLayer);
    reader.Read("shotLayer", ShotLayer);
    reader.Read("towers", Towers);
    DataFields::ReadVector(reader, name, "playCamera", PlayCamera);
    DataFields::ReadVector(reader, name, "playAngle", PlayAngle);
    DataFields::ReadVector(reader, name, "overviewCamera", OverviewCamera);
    DataFields::ReadVector(reader, name, "overviewAngle", OverviewAngle);
    DataFields::AtLeast(name, "swimmerHp", SwimmerHp, 0.01f, defaults.SwimmerHp);
    DataFields::AtLeast(name, "swimmerRadius", SwimmerRadius, 0.01f, defaults.SwimmerRadius);
    DataFields::AtLeast(name, "swimmerHeight", SwimmerHeight, 0.01f, defaults.SwimmerHeight);
    DataFields::AtLeast(name, "hitterRadius", HitterRadius, 0.01f, defaults.HitterRadius);
    DataFields::AtLeast(name, "rocketRadius", RocketRadius, 0.01f, defaults.RocketRadius);
    DataFields::AtLeast(name, "explosionRadius", ExplosionRadius, 0.01f, defaults.ExplosionRadius);
    if (Towers.empty()) {
        DataReport::BadMember(name, "towers", "lists no tower", "the default towers are used");
        Towers = defaults.Towers;
    }
    // Both layers are reset together, since fixing one could make them collide: with swimmers on
    // 12 and shots on 40, resetting only the shots would put both on 12.
    if (SwimmerLayer < 0 || SwimmerLayer >= kLayers || ShotLayer < 0 || ShotLayer >= kLayers ||
        SwimmerLayer == ShotLayer) {
        DataReport::BadMember(name, "swimmerLayer, shotLayer", "are no two different layers 0 to 31",
                              "layers 11 and 12 are used");
        SwimmerLayer = defaults.SwimmerLayer;
        ShotLayer = defaults.ShotLayer;
    }
}

const BonusDef& BonusDef::Authored() {
    // The static is initialised on the first call only, so the file is read once and the returned
    // reference stays valid for later callers.
    static const BonusDef def = [] {
        BonusDef read;
        const Engine::JsonValue document = DataFile::Read(kFile);
        if (document.IsNull()) {
            Engine::Log::Error(std::string(kFile) + ": the bonus scenes' defaults are used");
            return read;
        }
        read.Read(document, kFile);
        return read;
    }();
    return def;
}

}  // namespace Tilefleet::Content
