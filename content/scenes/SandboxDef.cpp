/*
 * Loads the sandbox's settings and holds them to their limits. Authored reads the file, Read
 * copies the members over the defaults, and Check then runs over the whole definition, since the
 * rings can be judged only once the area size is settled. A bad value is replaced by a default or
 * a limit, so it does not cost the other members theirs. A document that is null or no object
 * leaves the defaults and skips Check.
 */
#include "content/scenes/SandboxDef.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/DataFields.h"
#include "content/DataFile.h"
#include "content/DataReport.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"

namespace Tilefleet::Content {

namespace {
// `used` is the bare replacement, since the words "is used" are added here: "40" is reported as
// "40 is used".
void Complain(std::string_view file, const std::string& member, const std::string& problem,
              const std::string& used) {
    DataReport::BadMember(file, member, problem, used + " is used");
}

// Mends the radii in order: the minimum is settled first, then the maximum is cut to the area and,
// last, raised to the minimum if below it. With an area of 40 and a minimum of 10, a maximum of 55
// becomes 40 and one of 5 becomes 10.
void CheckRing(std::string_view file, const char* name, SandboxRing& ring, float areaSize, int most) {
    const std::string prefix = std::string(name) + ".";
    DataFields::Clamp(file, prefix + "count", ring.Count, 0, most);
    DataFields::AtLeast(file, prefix + "minRadius", ring.MinRadius, SandboxDef::kPlayerClearance,
                        SandboxDef::kPlayerClearance);
    if (ring.MaxRadius > areaSize) {
        Complain(file, prefix + "maxRadius",
                 "is " + DataReport::Number(ring.MaxRadius) + ", beyond the play area",
                 DataReport::Number(areaSize));
        ring.MaxRadius = areaSize;
    }
    if (ring.MaxRadius < ring.MinRadius) {
        Complain(file, prefix + "maxRadius", "is " + DataReport::Number(ring.MaxRadius) + ", below minRadius",
                 DataReport::Number(ring.MinRadius));
        ring.MaxRadius = ring.MinRadius;
    }
}
}  // namespace

// Takes the numbers unchecked; their limits depend on the area size, which a ring does not know.
void SandboxRing::ReadJson(Engine::JsonReader& reader) {
    reader.Read("count", Count);
    reader.Read("minRadius", MinRadius);
    reader.Read("maxRadius", MaxRadius);
}

void SandboxDef::Read(const Engine::JsonValue& document, std::string_view name) {
    if (!document.IsObject()) {
        Engine::Log::Error(std::string(name) + ": expected an object, found " + document.Describe() +
                           "; the sandbox's defaults are used");
        return;
    }
    Engine::JsonReader reader(document, std::string(name));
    reader.Read("areaSize", AreaSize);
    reader.Read("restartSeconds", RestartSeconds);
    reader.Read("fieldOfView", FieldOfView);
    DataFields::ReadVector(reader, name, "lookOffset", LookOffset);
    DataFields::ReadVector(reader, name, "lookAngle", LookAngle);
    DataFields::ReadColor(reader, name, "playerRails", PlayerRails);
    DataFields::ReadColor(reader, name, "enemyRails", EnemyRails);
    DataFields::ReadColor(reader, name, "looseRails", LooseRails);
    reader.Read("looseRafts", LooseRafts);
    reader.Read("swimmers", Swimmers);
    reader.Read("chests", Chests);
    reader.Read("barrels", Barrels);
    reader.Read("enemies", Enemies);
    reader.Read("chestMoney", ChestMoney);
    reader.Read("enemyCrew", EnemyCrew);
    reader.Read("enemyCrewUnit", EnemyCrewUnit);
    reader.Read("swimmerUnit", SwimmerUnit);
    // Read into a local and assigned only on success, so a missing seed leaves LayoutSeed as it
    // was rather than setting it to 0.
    int seed = 0;
    if (reader.Read("layoutSeed", seed)) {
        LayoutSeed = seed;
    }
    Check(name);
}

void SandboxDef::Check(std::string_view name) {
    // Fresh defaults are needed because Read has already overwritten this object's own values.
    const SandboxDef defaults;
    // Must come before the rings, which are held to this size. The least area is twice the
    // clearance, so a ring whose minimum radius is reset to the clearance starts no farther out
    // than half the area.
    DataFields::AtLeast(name, "areaSize", AreaSize, kPlayerClearance * 2.0f, defaults.AreaSize);
    DataFields::Clamp(name, "areaSize", AreaSize, kPlayerClearance * 2.0f, kMostAreaSize);
    DataFields::AtLeast(name, "restartSeconds", RestartSeconds, 0.0f, defaults.RestartSeconds);
    DataFields::Clamp(name, "restartSeconds", RestartSeconds, 0.0f, kMostRestartSeconds);
    // A NaN fails both comparisons, so the negated test replaces it as well.
    if (!(FieldOfView > 1.0f && FieldOfView < 179.0f)) {
        Complain(name, "fieldOfView", "is " + DataReport::Number(FieldOfView) + ", outside 1 to 179 degrees",
                 DataReport::Number(defaults.FieldOfView));
        FieldOfView = defaults.FieldOfView;
    }
    CheckRing(name, "looseRafts", LooseRafts, AreaSize, kMostInRing);
    CheckRing(name, "swimmers", Swimmers, AreaSize, kMostInRing);
    CheckRing(name, "chests", Chests, AreaSize, kMostInRing);
    CheckRing(name, "barrels", Barrels, AreaSize, kMostInRing);
    CheckRing(name, "enemies", Enemies, AreaSize, kMostEnemies);
    DataFields::AtLeast(name, "chestMoney", ChestMoney, 0, defaults.ChestMoney);
    DataFields::Clamp(name, "chestMoney", ChestMoney, 0, kMostChestMoney);
    DataFields::AtLeast(name, "enemyCrew", EnemyCrew, 0, defaults.EnemyCrew);
    DataFields::Clamp(name, "enemyCrew", EnemyCrew, 0, kMostCrew);
    if (!DataFields::IsTemplateOf(name, "enemyCrewUnit", EnemyCrewUnit, "Units/",
                                  defaults.EnemyCrewUnit + " is used")) {
        EnemyCrewUnit = defaults.EnemyCrewUnit;
    }
    if (!DataFields::IsTemplateOf(name, "swimmerUnit", SwimmerUnit, "Units/",
                                  defaults.SwimmerUnit + " is used")) {
        SwimmerUnit = defaults.SwimmerUnit;
    }
}

SandboxDef SandboxDef::Authored() {
    SandboxDef def;
    const Engine::JsonValue document = DataFile::Read(kFile);
    // Returns before Read, which would log the null document again as not an object.
    if (document.IsNull()) {
        Engine::Log::Error(std::string(kFile) + ": the sandbox's defaults are used");
        return def;
    }
    def.Read(document, kFile);
    return def;
}

}  // namespace Tilefleet::Content
