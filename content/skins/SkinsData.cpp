/*
 * Lays the skins file over built-in defaults. Authored() fills in the default colours, meshes and
 * hats, then lets Read replace what the document supplies, and keeps the result for the life of
 * the program. Colours pass through text records first and are swapped in as a whole list, once
 * enough of them have parsed. Raft meshes are made from their names only when asked for.
 */
#include "content/skins/SkinsData.h"

#include <array>
#include <optional>

#include "content/DataFields.h"
#include "content/DataFile.h"
#include "content/DataReport.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"

namespace Tilefleet::Content {

namespace {
// The same box as the plain deck: the engine only needs the bounds.
constexpr float kTileSize = 2.0f;
constexpr float kDeckHeight = 0.5f;
constexpr std::array<const char*, 8> kDefaultMeshes{"RaftTile",        "RaftTileStripes", "RaftTileCross",
                                                    "RaftTileDiamond", "RaftTileCheck",   "RaftTileFrame",
                                                    "RaftTileDots",    "RaftTileWave"};
constexpr std::array<const char*, 8> kDefaultHats{"NoHat",  "Cap",    "Helmet", "Bandana",
                                                  "TopHat", "Beanie", "Horns",  "Crown"};

// A colour record as the file holds it: "#RRGGBB" texts.
struct ColourRecord {
    std::string name;
    std::string raft;
    std::string unit;
    void ReadJson(Engine::JsonReader& reader) {
        reader.Read("name", name);
        reader.Read("raft", raft);
        reader.Read("unit", unit);
    }
};

// Reads straight into the Deals that out points at, so out must be set before the reader calls
// ReadJson. The caller keeps ownership, and no copy has to be carried back.
struct DealsRecord {
    SkinsData::Deals* out = nullptr;
    void ReadJson(Engine::JsonReader& reader) {
        reader.Read("hatDealChance", out->HatDealChance);
        reader.Read("raftDealChance", out->RaftDealChance);
        reader.Read("megaTurretChance", out->MegaTurretChance);
        reader.Read("moneyGemChance", out->MoneyGemChance);
        reader.Read("moneyBonus", out->MoneyBonus);
        reader.Read("buildResBonus", out->BuildResBonus);
        reader.Read("megaTurretRaft", out->MegaTurretRaft);
    }
};

std::vector<SkinsData::Colour> DefaultColors() {
    const SkinsData::Colour red{"Red", {0.86f, 0.2f, 0.16f, 1.0f}, {0.79f, 0.19f, 0.16f, 1.0f}};
    const SkinsData::Colour blue{"Blue", {0.18f, 0.44f, 0.88f, 1.0f}, {0.17f, 0.38f, 0.77f, 1.0f}};
    return {red, blue};
}

// Gives nothing when either text fails to parse, so a raft colour is never kept without its unit
// colour. The index is the position in the file's own array, so the report still names the right
// entry after earlier ones were dropped.
std::optional<SkinsData::Colour> ParseColour(const ColourRecord& record, std::string_view file,
                                             std::size_t i) {
    const std::optional<Engine::Color> raft = Engine::Color::ParseHtml(record.raft);
    const std::optional<Engine::Color> unit = Engine::Color::ParseHtml(record.unit);
    if (!raft || !unit) {
        DataReport::BadMember(file, "colors[" + std::to_string(i) + "]", "needs a raft and a unit colour",
                              "the entry is left out");
        return std::nullopt;
    }
    return SkinsData::Colour{record.name, *raft, *unit};
}
}  // namespace

void SkinsData::Read(const Engine::JsonValue& document, std::string_view name) {
    // Returning here leaves each member as it was, which for Authored() means the defaults set
    // just before.
    if (!document.IsObject()) {
        Engine::Log::Error(std::string(name) + ": expected an object; the default skins are used");
        return;
    }
    Engine::JsonReader reader(document, std::string(name));
    DataFields::ReadColor(reader, name, "deck", Deck);
    DataFields::ReadColor(reader, name, "disabledRails", DisabledRails);
    DataFields::ReadColor(reader, name, "deadUnit", DeadUnit);
    std::vector<ColourRecord> records;
    reader.Read("colors", records);
    std::vector<Colour> colors;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (std::optional<Colour> colour = ParseColour(records[i], name, i)) {
            colors.push_back(*colour);
        }
    }
    // The count is taken after bad entries are dropped. Three records with two unreadable ones
    // leave one colour, which is below the minimum of two, so that one is refused too and Colors
    // keeps its earlier list.
    if (static_cast<int>(colors.size()) >= kMinColors) {
        Colors = std::move(colors);
    } else {
        DataReport::BadMember(name, "colors", "has fewer than two usable colours",
                              "the default colours are used");
    }
    reader.Read("raftMeshes", RaftMeshes);
    reader.Read("hats", Hats);
    DealsRecord deals{&MapDeals};
    reader.Read("deals", deals);
}

std::vector<std::shared_ptr<const Engine::Mesh>> SkinsData::MakeRaftMeshes() const {
    std::vector<std::shared_ptr<const Engine::Mesh>> meshes;
    // Keeps the order of RaftMeshes, so an index means the same mesh in both lists. The bounds are
    // equal for all names.
    for (const std::string& mesh : RaftMeshes) {
        meshes.push_back(Engine::Mesh::Create(mesh, Engine::Vector3(0.0f),
                                              Engine::Vector3(kTileSize, kDeckHeight, kTileSize)));
    }
    return meshes;
}

const SkinsData& SkinsData::Authored() {
    // Built on the first call, and C++ runs this initialiser only once even if threads race for
    // it. The defaults must go in before Read, because Read falls back on whatever the members
    // already hold.
    static const SkinsData data = [] {
        SkinsData made;
        made.Colors = DefaultColors();
        made.RaftMeshes.assign(kDefaultMeshes.begin(), kDefaultMeshes.end());
        made.Hats.assign(kDefaultHats.begin(), kDefaultHats.end());
        made.Read(DataFile::Read(kFile), kFile);
        return made;
    }();
    return data;
}

}  // namespace Tilefleet::Content
