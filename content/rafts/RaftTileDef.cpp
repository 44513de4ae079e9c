/*
 * Supplies the raft tile's sizes and mesh names from the "tile" object of rafts.json. Read lays
 * the members over the in-class defaults and then judges the sizes together; Authored does this on
 * its first call and keeps the result.
 */
#include "content/rafts/RaftTileDef.h"

#include "content/DataFile.h"
#include "engine/log/Log.h"

namespace Tilefleet::Content {

namespace {
// A tile whose triggers would reach past its corners or whose deck has no area cannot work as a
// lattice cell.
bool Usable(const RaftTileDef& def) {
    // With a size of 2, a trigger length of 1.8 leaves 0.1 free at each end, while 2.0 is refused.
    return def.Size > 0.0f && def.Size <= RaftTileDef::kMostSize && def.DeckHeight > 0.0f &&
           def.DeckHeight <= def.Size && def.SideTriggerLength > 0.0f && def.SideTriggerLength < def.Size &&
           def.SideTriggerThickness > 0.0f && def.SideTriggerThickness <= def.Size;
}

}  // namespace

RaftTileDef RaftTileDef::Read(const Engine::JsonValue& document) {
    RaftTileDef def;
    if (!document["tile"].IsObject()) {
        Engine::Log::Error("rafts.json has no \"tile\" object; the built-in raft tile is used");
        return def;
    }
    Engine::JsonReader reader(document["tile"], "tile");
    def.ReadJson(reader);
    if (!Usable(def)) {
        Engine::Log::Error("rafts.json: the tile's sizes do not make a raft tile; the built-in one is used");
        // A fresh def, so mesh names that were read along with the bad sizes are dropped too.
        return RaftTileDef{};
    }
    return def;
}

void RaftTileDef::ReadJson(Engine::JsonReader& reader) {
    reader.Read("size", Size);
    reader.Read("deckHeight", DeckHeight);
    reader.Read("sideTriggerLength", SideTriggerLength);
    reader.Read("sideTriggerThickness", SideTriggerThickness);
    reader.Read("tileMesh", TileMesh);
    reader.Read("railMesh", RailMesh);
}

const RaftTileDef& RaftTileDef::Authored() {
    static const RaftTileDef def = Read(DataFile::Read("rafts.json"));
    return def;
}

}  // namespace Tilefleet::Content
