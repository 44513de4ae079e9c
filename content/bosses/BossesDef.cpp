/*
 * Turns the parsed bosses document into checked definitions. Reading goes in two passes: the
 * ReadJson methods copy the raw members, then the Check functions replace values out of range,
 * drop entries that cannot be used and report both. Read runs the two passes for one document and
 * adds only bosses with a new, non-empty name. Authored does this once for the whole program, and
 * FindIn looks up the result by template name.
 */
#include "content/bosses/BossesDef.h"

#include <algorithm>
#include <optional>

#include "content/DataFields.h"
#include "content/DataFile.h"
#include "content/DataReport.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateLibrary.h"

namespace Tilefleet::Content {

namespace {

std::string Indexed(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// The limit itself passes, so an hpMod of 0 stays as written. A smaller value becomes the
// fallback, which need not be the limit.
void AtLeast(std::string_view file, const std::string& member, float& value, float least, float fallback) {
    if (value < least) {
        DataReport::BadMember(file, member,
                              "is " + DataReport::Number(value) + ", below " + DataReport::Number(least),
                              DataReport::Number(fallback) + " is used");
        value = fallback;
    }
}

// Unlike AtLeast this refuses the limit too, for sizes that must not be zero: a beamWidth of 0
// goes back to the default 0.35.
void Above(std::string_view file, const std::string& member, float& value, float least, float fallback) {
    if (value <= least) {
        DataReport::BadMember(file, member,
                              "is " + DataReport::Number(value) + ", not above " + DataReport::Number(least),
                              DataReport::Number(fallback) + " is used");
        value = fallback;
    }
}

// A list longer than `most` keeps its first `most` entries, with an error.
template <class T>
void Limit(std::string_view file, const std::string& member, std::vector<T>& list, std::size_t most) {
    if (list.size() > most) {
        DataReport::BadMember(
            file, member,
            "has " + std::to_string(list.size()) + " entries, more than " + std::to_string(most),
            "the first " + std::to_string(most) + " are used");
        list.resize(most);
    }
}

// Takes only red, green and blue from the text and keeps the alpha that out already has, so a new
// shield colour does not change how transparent the shield is. Text that is no colour leaves out
// as it was.
void ReadColor(Engine::JsonReader& reader, std::string_view file, const char* member, Engine::Color& out) {
    std::string text;
    if (!reader.Read(member, text)) {
        return;
    }
    if (const std::optional<Engine::Color> color = Engine::Color::ParseHtml(text)) {
        out = color->WithAlpha(out.a);
        return;
    }
    DataReport::BadMember(file, std::string("look.") + member, "'" + text + "' is no colour (#RRGGBB)",
                          "the default is used");
}

void ReadVector(Engine::JsonReader& reader, std::string_view file, const char* member, Engine::Vector3& out) {
    std::vector<float> numbers;
    if (!reader.Read(member, numbers)) {
        return;
    }
    if (numbers.size() != 3) {
        DataReport::BadMember(file, std::string("look.") + member, "needs three numbers [x, y, z]",
                              "the default is used");
        return;
    }
    out = Engine::Vector3(numbers[0], numbers[1], numbers[2]);
}

// Expects look to hold its defaults on entry, because nothing here fills in a member the document
// lacks. Without a look object they all stay.
void ReadLook(const Engine::JsonValue& document, std::string_view file, BossesDef::Look& look) {
    const Engine::JsonValue* found = document.Find("look");
    if (found == nullptr || !found->IsObject()) {
        return;
    }
    Engine::JsonReader reader(*found, std::string(file) + ".look");
    const BossesDef::Look defaults;
    ReadColor(reader, file, "shieldColor", look.Shield);
    ReadColor(reader, file, "beamColor", look.Beam);
    ReadColor(reader, file, "barBackColor", look.BarBack);
    ReadColor(reader, file, "barFillColor", look.BarFill);
    // Starts from the alpha that ReadColor preserved, so without a shieldAlpha member the shield
    // keeps its default of 0.32.
    float shieldAlpha = look.Shield.a;
    reader.Read("shieldAlpha", shieldAlpha);
    // Both ends are refused: 0 and 1 themselves fall back. The range is negated as a whole so that
    // a NaN, for which both comparisons are false, is refused as well.
    if (!(shieldAlpha > 0.0f && shieldAlpha < 1.0f)) {
        DataReport::BadMember(file, "look.shieldAlpha",
                              "is " + DataReport::Number(shieldAlpha) + ", not between 0 and 1",
                              DataReport::Number(defaults.Shield.a) + " is used");
        shieldAlpha = defaults.Shield.a;
    }
    look.Shield.a = shieldAlpha;
    reader.Read("beamWidth", look.BeamWidth);
    reader.Read("barLength", look.BarLength);
    reader.Read("barWidth", look.BarWidth);
    reader.Read("barLift", look.BarLift);
    reader.Read("towerFallDelay", look.TowerFallDelay);
    reader.Read("cameraFieldOfView", look.CameraFieldOfView);
    ReadVector(reader, file, "cameraOffset", look.CameraOffset);
    Above(file, "look.beamWidth", look.BeamWidth, 0.0f, defaults.BeamWidth);
    Above(file, "look.barLength", look.BarLength, 0.0f, defaults.BarLength);
    Above(file, "look.barWidth", look.BarWidth, 0.0f, defaults.BarWidth);
    AtLeast(file, "look.barLift", look.BarLift, 0.0f, defaults.BarLift);
    AtLeast(file, "look.towerFallDelay", look.TowerFallDelay, 0.0f, defaults.TowerFallDelay);
    if (!(look.CameraFieldOfView > 1.0f && look.CameraFieldOfView < 179.0f)) {
        DataReport::BadMember(
            file, "look.cameraFieldOfView",
            "is " + DataReport::Number(look.CameraFieldOfView) + ", outside 1 to 179 degrees",
            DataReport::Number(defaults.CameraFieldOfView) + " is used");
        look.CameraFieldOfView = defaults.CameraFieldOfView;
    }
}

// Keeps the tiles that grow a vessel tile by tile: each on a free cell next to one taken before.
void CheckTiles(std::string_view file, const std::string& member, BossesDef::Vessel& vessel) {
    Limit(file, member + ".tiles", vessel.Tiles, BossesDef::kMostTiles);
    // Cell (0, 0) is the vessel's own first tile, so it counts as taken from the start and the
    // first tile kept has to touch it.
    std::vector<std::pair<int, int>> taken{{0, 0}};
    std::vector<BossesDef::Tile> kept;
    for (std::size_t i = 0; i < vessel.Tiles.size(); ++i) {
        BossesDef::Tile tile = vessel.Tiles[i];
        const std::string path = Indexed(member + ".tiles", i);
        if (tile.At.size() != 2) {
            DataReport::BadMember(file, path + ".at", "needs two whole numbers [x, z]",
                                  "the tile is left out");
            continue;
        }
        tile.X = tile.At[0];
        tile.Z = tile.At[1];
        const auto cell = std::make_pair(tile.X, tile.Z);
        // Neighbours share a side: their distances along x and z add up to 1. From (0, 0), cell
        // (1, 0) passes, while (1, 1) and (2, 0) both give 2 and fail.
        const bool nextToOne = std::ranges::any_of(taken, [&](const std::pair<int, int>& other) {
            return std::abs(other.first - tile.X) + std::abs(other.second - tile.Z) == 1;
        });
        if (std::ranges::find(taken, cell) != taken.end()) {
            DataReport::BadMember(file, path + ".at", "takes a cell that is taken already",
                                  "the tile is left out");
            continue;
        }
        if (!nextToOne) {
            DataReport::BadMember(file, path + ".at", "is next to no tile before it", "the tile is left out");
            continue;
        }
        // A wrong raft does not cost the tile its place, since dropping it would also cut off
        // later tiles that touch only this one.
        if (!DataFields::IsTemplateOf(file, path + ".raft", tile.Raft, "Rafts/",
                                      std::string(BossesDef::kPlainRaft) + " is used")) {
            tile.Raft = BossesDef::kPlainRaft;
        }
        // Only accepted tiles count as neighbours. With (1, 0), (3, 0), (4, 0) the second is 2
        // away from the first and is dropped, and the third, 3 away, goes with it.
        // VesselGrowth::Grow relies on this order.
        taken.push_back(cell);
        kept.push_back(std::move(tile));
    }
    vessel.Tiles = std::move(kept);
}

// Keeps the authored order and any repeats: a name listed twice brings two units.
void CheckCrew(std::string_view file, const std::string& member, BossesDef::Vessel& vessel) {
    Limit(file, member + ".crew", vessel.Crew, BossesDef::kMostCrew);
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < vessel.Crew.size(); ++i) {
        if (!DataFields::IsTemplateOf(file, Indexed(member + ".crew", i), vessel.Crew[i], "Units/",
                                      "the unit is left out")) {
            continue;
        }
        kept.push_back(vessel.Crew[i]);
    }
    vessel.Crew = std::move(kept);
}

// A bad position does not drop the tower; Position just keeps its zero. A good one fills x and z
// and leaves the height at 0: [3, -4] becomes (3, 0, -4).
void CheckTower(std::string_view file, const std::string& member, BossesDef::Tower& tower) {
    if (tower.At.size() == 2) {
        tower.Position = Engine::Vector3(tower.At[0], 0.0f, tower.At[1]);
    } else {
        DataReport::BadMember(file, member + ".at", "needs two numbers [x, z]",
                              "the tower stands at the arrangement's centre");
    }
    CheckTiles(file, member, tower);
    CheckCrew(file, member, tower);
}

void CheckBoss(std::string_view file, const std::string& member, BossesDef::Boss& boss) {
    const BossesDef::Boss defaults;
    Above(file, member + ".size", boss.Size, 0.0f, defaults.Size);
    AtLeast(file, member + ".hpMod", boss.HpMod, 0.0f, defaults.HpMod);
    AtLeast(file, member + ".dpMod", boss.DpMod, 0.0f, defaults.DpMod);
    Above(file, member + ".shieldRadius", boss.ShieldRadius, 0.0f, defaults.ShieldRadius);
    CheckTiles(file, member + ".boss", boss.Ship);
    CheckCrew(file, member + ".boss", boss.Ship);
    // The upper limits come after the lower ones because the two are handled differently: a size
    // of -3 has already become the default 16 above, while a size of 250 is cut to 100 here. Clamp
    // alone would turn -3 into 0, an arrangement with no radius.
    DataFields::Clamp(file, member + ".size", boss.Size, 0.0f, BossesDef::kMostSize);
    DataFields::Clamp(file, member + ".hpMod", boss.HpMod, 0.0f, BossesDef::kMostMod);
    DataFields::Clamp(file, member + ".dpMod", boss.DpMod, 0.0f, BossesDef::kMostMod);
    DataFields::Clamp(file, member + ".shieldRadius", boss.ShieldRadius, 0.0f, BossesDef::kMostSize);
    Limit(file, member + ".towers", boss.Towers, BossesDef::kMostTowers);
    for (std::size_t i = 0; i < boss.Towers.size(); ++i) {
        CheckTower(file, Indexed(member + ".towers", i), boss.Towers[i]);
    }
}

}  // namespace

void BossesDef::Tile::ReadJson(Engine::JsonReader& reader) {
    reader.Read("at", At);
    reader.Read("raft", Raft);
}

void BossesDef::Vessel::ReadJson(Engine::JsonReader& reader) {
    reader.Read("tiles", Tiles);
    reader.Read("crew", Crew);
}

void BossesDef::Tower::ReadJson(Engine::JsonReader& reader) {
    // Tower's ReadJson hides the one it inherits, so the base has to be called by name or tiles
    // and crew would stay empty.
    Vessel::ReadJson(reader);
    reader.Read("at", At);
}

void BossesDef::Boss::ReadJson(Engine::JsonReader& reader) {
    reader.Read("name", Name);
    reader.Read("size", Size);
    reader.Read("hpMod", HpMod);
    reader.Read("dpMod", DpMod);
    reader.Read("shieldRadius", ShieldRadius);
    reader.Read("boss", Ship);
    reader.Read("towers", Towers);
}

void BossesDef::Read(const Engine::JsonValue& document, std::string_view name) {
    if (!document.IsObject()) {
        Engine::Log::Error(std::string(name) + ": expected an object, found " + document.Describe() +
                           "; no hand-made bosses are used");
        return;
    }
    ReadLook(document, name, look);
    // Bosses are read into a list of their own and moved over one by one, so FindIn below sees
    // only those accepted earlier and the first of two equal names wins.
    std::vector<Boss> read;
    Engine::JsonReader reader(document, std::string(name));
    reader.Read("bosses", read);
    for (std::size_t i = 0; i < read.size(); ++i) {
        Boss& boss = read[i];
        if (boss.Name.empty()) {
            DataReport::BadMember(name, Indexed("bosses", i) + ".name", "is missing", "the boss is left out");
            continue;
        }
        if (FindIn(boss.Name) != nullptr) {
            DataReport::BadMember(name, Indexed("bosses", i) + ".name",
                                  "'" + boss.Name + "' is listed already", "the boss is left out");
            continue;
        }
        CheckBoss(name, "bosses[" + boss.Name + "]", boss);
        Bosses.push_back(std::move(boss));
    }
}

// Matches the whole name, case included. The pointer leads into Bosses, so adding a boss
// afterwards can leave it dangling.
const BossesDef::Boss* BossesDef::FindIn(std::string_view templateName) const {
    const auto found = std::ranges::find(Bosses, templateName, &Boss::Name);
    return found != Bosses.end() ? &*found : nullptr;
}

const BossesDef& BossesDef::Authored() {
    // The lambda runs on the first call only. The static lives until the program ends, so
    // references to it and pointers from FindIn can be held.
    static const BossesDef def = [] {
        BossesDef read;
        const Engine::JsonValue document = DataFile::Read(kFile);
        if (document.IsNull()) {
            Engine::Log::Error(std::string(kFile) + ": no hand-made bosses are used");
            // The list of bosses is empty here, so FindIn returns null for every name and the boss
            // templates fall back to BuildPlain.
            return read;
        }
        read.Read(document, kFile);
        return read;
    }();
    return def;
}

}  // namespace Tilefleet::Content
