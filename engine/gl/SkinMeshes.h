#pragma once
#include <map>
#include <string>

#include "engine/gl/MeshLibrary.h"

namespace Engine {

// The skins' meshes. Raft decks, 2 x 2 with their top at y = 0.08 like "RaftTile": "RaftTileStripes"
// (planks the other way, light and dark), "RaftTileCross" (a dark cross laid in), "RaftTileDiamond"
// (a diamond laid in), "RaftTileCheck" (a four by four board), "RaftTileFrame" (a raised frame),
// "RaftTileDots" (four round studs) and "RaftTileWave" (staggered short planks). Hats, for the top
// of the figure's head like "Cap": "TopHat", "Beanie", "Horns" and the "Crown".
class SkinMeshes {
public:
    static void AddTo(std::map<std::string, MeshData, std::less<>>& meshes);
};

}  // namespace Engine
