#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

// One corner of a mesh: where it is, which way it faces, and a shade multiplied with the
// renderer's colour (planks a little lighter than the beams under them, bands on a barrel).
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector3 shade;
};

// Triangles over a vertex list, and the box around them.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Vector3 boundsMin{0.0f};
    Vector3 boundsMax{0.0f};
};

// The game's procedural low-poly meshes, made once and found by the name a MeshFilter's mesh
// carries: "RaftTile" (a 2 x 2 deck of planks on beams, top at y = 0.08), "RaftRail" (a 2-unit rail
// with posts along x just behind z = 0, for an object at an edge's centre that faces the water),
// the crew figure "Unit" (also as "Soldier" and "HeavySoldier"; posed by FigurePose), the hats
// "Cap", "Helmet", "Bandana" and the empty "NoHat", "Chest", "Barrel", "Cube" (1 unit, centred),
// "Sphere" (diameter 1), "Plane" (10 x 10 facing up), and the buildings of BuildingMeshes with the
// turret gun's "TurretBase" and "TurretHead". Unknown names get the cube, logged once per name.
// Main thread only.
class MeshLibrary {
public:
    static constexpr const char* kFallback = "Cube";
    static constexpr const char* kFigure = "Unit";

    // Whether the name is the crew figure's, drawn posed part by part.
    static bool IsFigure(std::string_view name);

    static MeshLibrary& Shared();

    bool Has(std::string_view name) const;
    // The name a mesh is drawn as: itself when known, else the fallback (logged the first time).
    const std::string& Resolve(const std::string& name);
    // Every known mesh, by name.
    const std::map<std::string, MeshData, std::less<>>& All() const { return _meshes; }
    // The mesh by name, or the fallback.
    const MeshData& Get(std::string_view name) const;

private:
    MeshLibrary();

    std::map<std::string, MeshData, std::less<>> _meshes;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace Engine
