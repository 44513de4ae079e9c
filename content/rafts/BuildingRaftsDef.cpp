/*
 * Turns the "buildings" object of rafts.json into numbers and names the building rafts can work
 * with. Authored loads the document once and passes it to Read, which lays the members it finds
 * over the in-class defaults and then runs Check on the merged result. Check and CheckBarracks put
 * a default back where a value is out of range or a name is unknown, and report each replacement.
 * Template and building names are looked up at that moment, so the templates have to be registered
 * and the building data available before the first call of Authored.
 */
#include "content/rafts/BuildingRaftsDef.h"

#include <string>
#include <utility>

#include "content/DataFile.h"
#include "content/DataReport.h"
#include "content/balance/BuildingsData.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateLibrary.h"

namespace Tilefleet::Content {

namespace {
using UnitBag = Voral::Utility::Bag<std::string>;

// Callers pass paths relative to the "buildings" object: "vent.speedIncreaceFactor" is reported as
// "buildings.vent.speedIncreaceFactor". `used` is the replacement as text, with its quotes already
// in place if it needs them.
void Complain(std::string_view file, const std::string& member, const std::string& problem,
              const std::string& used) {
    DataReport::BadMember(file, "buildings." + member, problem, used + " is used");
}

// `value` at least `least` (or above it, when `strictly`), else its default after a complaint.
template <class T>
void Bounded(std::string_view file, const std::string& member, T& value, T least, T fallback,
             bool strictly = false) {
    // A NaN fails both comparisons and is replaced like a value that is too small. With `least`
    // 0.5 and `strictly` set, 0.5 itself is refused and 0.6 passes.
    if (value > least || (!strictly && value == least)) {
        return;
    }
    // T is int for the barracks' unit count and float elsewhere; the casts let both share one
    // number format. The test above is made on the uncast value.
    const std::string bound =
        (strictly ? "not above " : "below ") + DataReport::Number(static_cast<float>(least));
    Complain(file, member, "is " + DataReport::Number(static_cast<float>(value)) + ", " + bound,
             DataReport::Number(static_cast<float>(fallback)));
    // Assigned after the report, because the message quotes the refused value.
    value = fallback;
}

// A building type that data/buildings.json defines, else none after a complaint.
void KnownBuilding(std::string_view file, const std::string& member, std::string& building) {
    // An empty name means the raft has no building and passes without a complaint.
    if (!building.empty() && BuildingsData::Find(building) == nullptr) {
        Complain(file, member + ".building", "names no building '" + building + "' of buildings.json",
                 "none");
        // Cleared last, since the message is put together from the refused name.
        building.clear();
    }
}

// Unlike a building, a template name may not be left empty unless the library has such an entry.
// The fallback is taken as it is, without a lookup of its own.
void KnownTemplate(std::string_view file, const std::string& member, std::string& name,
                   const std::string& fallback) {
    if (!Engine::TemplateLibrary::Has(name)) {
        Complain(file, member, "names no template '" + name + "'", "'" + fallback + "'");
        name = fallback;
    }
}
}  // namespace

// Not virtual: each kind's ReadJson hides this one and has to call it, or its building and
// description would never be read. Both read from the same reader, so "building" sits beside
// "radius" in a magnet's object and not a level deeper.
void BuildingRaftsDef::Raft::ReadJson(Engine::JsonReader& reader) {
    reader.Read("building", Building);
    reader.Read("description", Description);
}

void BuildingRaftsDef::Medicine::ReadJson(Engine::JsonReader& reader) {
    Raft::ReadJson(reader);
    reader.Read("healthBoost", HealthBoost);
}

void BuildingRaftsDef::Weaponary::ReadJson(Engine::JsonReader& reader) {
    Raft::ReadJson(reader);
    reader.Read("damageBoost", DamageBoost);
}

void BuildingRaftsDef::Vent::ReadJson(Engine::JsonReader& reader) {
    Raft::ReadJson(reader);
    reader.Read("speedIncreaceFactor", SpeedIncreaceFactor);
}

void BuildingRaftsDef::Magnet::ReadJson(Engine::JsonReader& reader) {
    Raft::ReadJson(reader);
    reader.Read("radius", Radius);
    reader.Read("dragSpeed", DragSpeed);
}

void BuildingRaftsDef::Barracks::ReadJson(Engine::JsonReader& reader) {
    Raft::ReadJson(reader);
    reader.Read("maxUnitsCount", MaxUnitsCount);
    reader.Read("respawnTime", RespawnTime);
    // Read into a local list, because the bag is built from a whole set of entries. When the read
    // fails, the bag keeps the default unit it was constructed with.
    std::vector<Voral::Utility::BagEntry<std::string>> units;
    if (reader.Read("unitsToSpawn", units)) {
        UnitsToSpawn = UnitBag(std::move(units));
    }
}

void BuildingRaftsDef::TurretBuilding::ReadJson(Engine::JsonReader& reader) {
    Raft::ReadJson(reader);
    reader.Read("gunUnit", GunUnit);
}

void BuildingRaftsDef::Tower::ReadJson(Engine::JsonReader& reader) {
    Raft::ReadJson(reader);
    reader.Read("angle", Angle);
}

void BuildingRaftsDef::Aircraft::ReadJson(Engine::JsonReader& reader) {
    Raft::ReadJson(reader);
    reader.Read("range", Range);
    reader.Read("speed", Speed);
    reader.Read("idleTime", IdleTime);
}

// Serves twice: as the initial value of UnitsToSpawn, and as what CheckBarracks falls back on when
// no authored entry can be used.
UnitBag BuildingRaftsDef::DefaultUnits() {
    Voral::Utility::BagEntry<std::string> entry;
    entry.Item = kDefaultBarracksUnit;
    return UnitBag({entry});
}

void BuildingRaftsDef::Read(const Engine::JsonValue& document, std::string_view name) {
    const Engine::JsonValue* buildings = document.IsObject() ? document.Find("buildings") : nullptr;
    if (buildings == nullptr || !buildings->IsObject()) {
        Engine::Log::Error(std::string(name) +
                           " has no \"buildings\" object; the building rafts' defaults are used");
        // Leaves before Check, so on this path the defaults stand without their template names
        // being looked up.
        return;
    }
    Engine::JsonReader reader(*buildings, std::string(name) + ": buildings");
    reader.Read("upgradeMultiplier", UpgradeMultiplier);
    reader.Read("medicine", medicine);
    reader.Read("weaponary", weaponary);
    reader.Read("vent", vent);
    reader.Read("magnet", magnet);
    reader.Read("barracks", barracks);
    reader.Read("turretBuilding", turretBuilding);
    reader.Read("tower", tower);
    reader.Read("aircraft", aircraft);
    // Runs after all the reads, as it judges the merged values: a member missing from the file is
    // checked through its default.
    Check(name);
}

void BuildingRaftsDef::Check(std::string_view name) {
    // The fallbacks come from a fresh instance, so the header's initialisers are the one place
    // that states them. A value refused in a second Read therefore returns to the in-class default
    // and not to what the first Read had set.
    const BuildingRaftsDef defaults;
    Bounded(name, "upgradeMultiplier", UpgradeMultiplier, 0.0f, defaults.UpgradeMultiplier);
    Bounded(name, "medicine.healthBoost", medicine.HealthBoost, 0.0f, defaults.medicine.HealthBoost);
    Bounded(name, "weaponary.damageBoost", weaponary.DamageBoost, 0.0f, defaults.weaponary.DamageBoost);
    Bounded(name, "vent.speedIncreaceFactor", vent.SpeedIncreaceFactor, 0.0f,
            defaults.vent.SpeedIncreaceFactor);
    // The radius marker is drawn half a unit inside the radius.
    Bounded(name, "magnet.radius", magnet.Radius, 0.5f, defaults.magnet.Radius, true);
    Bounded(name, "magnet.dragSpeed", magnet.DragSpeed, 0.0f, defaults.magnet.DragSpeed);
    CheckBarracks(name);
    // The first pair spells out its type, and the other braces take theirs from it, each pointer
    // converting to Raft*. A new kind of raft needs a line here, or its building name goes
    // unchecked.
    for (auto [member, raft] : {std::pair<const char*, Raft*>{"medicine", &medicine},
                                {"weaponary", &weaponary},
                                {"vent", &vent},
                                {"magnet", &magnet},
                                {"barracks", &barracks},
                                {"turretBuilding", &turretBuilding},
                                {"tower", &tower},
                                {"aircraft", &aircraft}}) {
        KnownBuilding(name, member, raft->Building);
    }
    KnownTemplate(name, "turretBuilding.gunUnit", turretBuilding.GunUnit, kDefaultGunUnit);
    Bounded(name, "tower.angle", tower.Angle, 0.0f, defaults.tower.Angle);
    Bounded(name, "aircraft.range", aircraft.Range, 0.0f, defaults.aircraft.Range);
    // Strict, unlike its neighbours: a speed of 0 is replaced, while a range or an idle time of 0
    // stands.
    Bounded(name, "aircraft.speed", aircraft.Speed, 0.0f, defaults.aircraft.Speed, true);
    Bounded(name, "aircraft.idleTime", aircraft.IdleTime, 0.0f, defaults.aircraft.IdleTime);
}

void BuildingRaftsDef::CheckBarracks(std::string_view name) {
    const Barracks defaults;
    Bounded(name, "barracks.maxUnitsCount", barracks.MaxUnitsCount, 0, defaults.MaxUnitsCount);
    Bounded(name, "barracks.respawnTime", barracks.RespawnTime, 0.0f, defaults.RespawnTime, true);
    std::vector<Voral::Utility::BagEntry<std::string>> usable;
    // `i` counts the authored entries, not the kept ones, so a report points at the right place in
    // the file. Of three entries whose middle one weighs 0, the report names unitsToSpawn[1] and
    // `usable` ends with two.
    for (std::size_t i = 0; i < barracks.UnitsToSpawn.list.size(); ++i) {
        const Voral::Utility::BagEntry<std::string>& entry = barracks.UnitsToSpawn.list[i];
        const std::string member = "barracks.unitsToSpawn[" + std::to_string(i) + "]";
        if (!Engine::TemplateLibrary::Has(entry.Item)) {
            Complain(name, member + ".item", "names no template '" + entry.Item + "'", "nothing");
        } else if (!(entry.Weight > 0.0f)) {
            // The negated test above refuses a NaN weight too. An entry that is wrong in both ways
            // gets the template report alone.
            Complain(name, member + ".weight", "is " + DataReport::Number(entry.Weight) + ", not above 0",
                     "nothing");
        } else {
            usable.push_back(entry);
        }
    }
    // True for a list authored empty and for one whose entries were all refused; in the second
    // case this report follows those of the entries.
    if (usable.empty()) {
        Complain(name, "barracks.unitsToSpawn", "holds no unit to spawn",
                 std::string("'") + kDefaultBarracksUnit + "'");
        barracks.UnitsToSpawn = DefaultUnits();
        return;
    }
    barracks.UnitsToSpawn = UnitBag(std::move(usable));
}

const BuildingRaftsDef& BuildingRaftsDef::Authored() {
    // The static local runs the lambda on the first call and keeps its result, so errors are
    // logged once and later changes to the file are not seen until the program restarts.
    static const BuildingRaftsDef def = [] {
        BuildingRaftsDef read;
        const Engine::JsonValue document = DataFile::Read(kFile);
        if (document.IsNull()) {
            Engine::Log::Error(std::string(kFile) + ": the building rafts' defaults are used");
            return read;
        }
        read.Read(document, kFile);
        return read;
    }();
    return def;
}

}  // namespace Tilefleet::Content
