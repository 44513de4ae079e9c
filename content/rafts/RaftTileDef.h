#pragma once
#include <string>

#include "engine/json/JsonReader.h"

namespace Tilefleet::Content {

// The geometry and looks of a raft tile, from "tile" in data/rafts.json. A tile is a square deck
// with a trigger along the middle of each edge; the triggers stop short of the corners so that a
// diagonal neighbour never touches them.
struct RaftTileDef {
    float Size = 2.0f;
    float DeckHeight = 0.5f;
    float SideTriggerLength = 1.8f;
    // Across the edge, centred on it: half reaches out over the water.
    float SideTriggerThickness = 0.4f;
    std::string TileMesh = "RaftTile";
    std::string RailMesh = "RaftRail";

    // A tile bigger than this is no tile the lattice, the camera or the sea can hold.
    static constexpr float kMostSize = 20.0f;

    void ReadJson(Engine::JsonReader& reader);
    // The "tile" of a parsed data/rafts.json; the defaults above, after logging an error, when it
    // is missing or its sizes do not make a tile.
    static RaftTileDef Read(const Engine::JsonValue& document);

    // Read once; the defaults above, after logging an error, when the data cannot be read.
    static const RaftTileDef& Authored();
};

}  // namespace Tilefleet::Content
