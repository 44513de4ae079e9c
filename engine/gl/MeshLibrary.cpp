/*
 * Builds the named meshes in code and hands them out by name. Small functions shape one mesh each
 * with a MeshBuilder; the library's constructor runs them once, lets the skin and building sets
 * add theirs, and then bakes the standing figure from parts already in the map. After that the map
 * no longer changes, so references to its names and meshes hold for as long as the library lives.
 * An unknown name falls back to the cube, and Resolve is the lookup that logs it.
 */
#include "engine/gl/MeshLibrary.h"

#include <cmath>

#include "engine/gl/BuildingMeshes.h"
#include "engine/gl/FigurePose.h"
#include "engine/gl/MeshBuilder.h"
#include "engine/gl/SkinMeshes.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

const Vector3 kFull(1.0f);

MeshData RaftTile() {
    MeshBuilder mesh;
    // Two cross beams under five planks; the gaps between planks show the darker beams.
    mesh.Box({0.0f, -0.08f, 0.0f}, {1.98f, 0.16f, 1.98f}, Vector3(0.55f));
    const float shades[] = {1.0f, 0.88f, 0.96f, 0.84f, 0.93f};
    for (int plank = 0; plank < 5; ++plank) {
        // Centres run from -0.8 to 0.8; planks 0.37 wide at a step of 0.4 leave gaps of 0.03, and
        // the outer ones end at 0.985, just inside the 2-unit tile.
        const float z = -0.8f + 0.4f * static_cast<float>(plank);
        mesh.Box({0.0f, 0.04f, z}, {2.0f, 0.08f, 0.37f}, Vector3(shades[plank]));
    }
    return mesh.Finish();
}

// In the frame of the edge it stands on: the edge's centre at the origin, the water ahead (+z), so
// the posts stand on the deck just behind the edge.
MeshData RaftRail() {
    constexpr float kInset = -0.07f;
    MeshBuilder mesh;
    mesh.Box({0.0f, 0.5f, kInset}, {2.0f, 0.09f, 0.09f}, kFull);
    mesh.Box({0.0f, 0.3f, kInset}, {2.0f, 0.05f, 0.06f}, Vector3(0.85f));
    for (float x : {-0.94f, 0.0f, 0.94f}) {
        // Posts reach from 0.29 - 0.21 = 0.08, the top of the deck, to 0.5, the centre line of the
        // upper rail.
        mesh.Box({x, 0.29f, kInset}, {0.1f, 0.42f, 0.1f}, Vector3(0.75f));
    }
    return mesh.Finish();
}

MeshData Chest() {
    MeshBuilder mesh;
    mesh.Box({0.0f, 0.22f, 0.0f}, {0.8f, 0.44f, 0.55f}, Vector3(0.8f));
    mesh.Box({0.0f, 0.53f, 0.0f}, {0.84f, 0.18f, 0.59f}, kFull);
    for (float x : {-0.28f, 0.28f}) {
        // The straps stand 0.01 proud of the lid at front and back, so their faces don't lie in
        // the same plane as the wood and flicker.
        mesh.Box({x, 0.32f, 0.0f}, {0.07f, 0.66f, 0.61f}, Vector3(0.35f));
    }
    mesh.Box({0.0f, 0.42f, 0.3f}, {0.12f, 0.14f, 0.06f}, Vector3(0.3f));
    return mesh.Finish();
}

MeshData Barrel() {
    MeshBuilder mesh;
    constexpr int kSides = 10;
    mesh.Prism(0.30f, 0.0f, 0.15f, kSides, Vector3(0.8f), true);
    mesh.Prism(0.35f, 0.15f, 0.75f, kSides, kFull, false);
    mesh.Prism(0.30f, 0.75f, 0.9f, kSides, Vector3(0.8f), true);
    for (float y : {0.2f, 0.65f}) {
        // Hoops are 0.015 wider than the belly; their caps close the narrow rims that would
        // otherwise show a hollow inside.
        mesh.Prism(0.365f, y, y + 0.06f, kSides, Vector3(0.35f), true);
    }
    return mesh.Finish();
}

MeshData Cube() {
    MeshBuilder mesh;
    // kFull serves as both the size, 1 on each axis, and the shade.
    mesh.Box({0.0f, 0.0f, 0.0f}, kFull, kFull);
    return mesh.Finish();
}

MeshData Sphere() {
    MeshBuilder mesh;
    mesh.Sphere(0.5f, 12, 8, kFull);
    return mesh.Finish();
}

MeshData Plane() {
    MeshBuilder mesh;
    // The first edge runs along +z and the second along +x; z cross x is +y, so the plane faces
    // up.
    mesh.Quad({-5.0f, 0.0f, -5.0f}, {-5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, -5.0f}, kFull);
    return mesh.Finish();
}

// Hats sit on the figure's head.
MeshData Cap() {
    MeshBuilder mesh;
    mesh.Prism(0.15f, 0.0f, 0.1f, 10, kFull, true);
    mesh.Box({0.0f, 0.01f, 0.14f}, {0.22f, 0.02f, 0.14f}, Vector3(0.85f));
    return mesh.Finish();
}

MeshData Helmet() {
    MeshBuilder mesh;
    mesh.Sphere(0.17f, 10, 6, kFull);
    return mesh.Finish();
}

MeshData Bandana() {
    MeshBuilder mesh;
    mesh.Prism(0.145f, 0.0f, 0.06f, 10, kFull, false);
    mesh.Box({0.0f, 0.0f, -0.17f}, {0.06f, 0.12f, 0.04f}, Vector3(0.9f));
    return mesh.Finish();
}

// The figure standing still, in one piece, for whatever draws a unit as a single mesh.
MeshData Unit(const std::map<std::string, MeshData, std::less<>>& parts) {
    MeshData merged;
    for (const FigurePose::Part& part : FigurePose::Pose(FigurePose::State{}, 0.0f)) {
        if (!part.visible) {
            continue;
        }
        // Every visible part must name a mesh already in `parts`.
        const MeshData& shape = parts.find(part.mesh)->second;
        // Indices count from the start of their own shape, so they are shifted past the vertices
        // merged so far: after a first shape of 24 vertices, index 0 of the next becomes 24.
        const auto first = static_cast<std::uint32_t>(merged.vertices.size());
        // The inverse transpose keeps normals at right angles to their faces when a part is
        // stretched unevenly.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(part.local)));
        for (const MeshVertex& vertex : shape.vertices) {
            merged.vertices.push_back({Vector3(part.local * Vector4(vertex.position, 1.0f)),
                                       glm::normalize(turn * vertex.normal),
                                       vertex.shade * Vector3(part.color.r, part.color.g, part.color.b)});
        }
        for (std::uint32_t index : shape.indices) {
            merged.indices.push_back(first + index);
        }
    }
    // Starting from a real vertex keeps the origin out of the box unless the figure reaches it;
    // this needs at least one merged vertex.
    merged.boundsMin = merged.boundsMax = merged.vertices.front().position;
    for (const MeshVertex& vertex : merged.vertices) {
        merged.boundsMin = glm::min(merged.boundsMin, vertex.position);
        merged.boundsMax = glm::max(merged.boundsMax, vertex.position);
    }
    return merged;
}

}  // namespace

MeshLibrary& MeshLibrary::Shared() {
    static MeshLibrary library;
    return library;
}

MeshLibrary::MeshLibrary() {
    _meshes.emplace("RaftTile", RaftTile());
    _meshes.emplace("RaftRail", RaftRail());
    _meshes.emplace("Chest", Chest());
    _meshes.emplace("Barrel", Barrel());
    _meshes.emplace("Cube", Cube());
    _meshes.emplace("Sphere", Sphere());
    _meshes.emplace("Plane", Plane());
    _meshes.emplace("Cap", Cap());
    _meshes.emplace("Helmet", Helmet());
    _meshes.emplace("Bandana", Bandana());
    // An empty mesh under a known name draws nothing, where an unknown name would draw the cube.
    _meshes.emplace("NoHat", MeshData{});
    SkinMeshes::AddTo(_meshes);
    BuildingMeshes::AddTo(_meshes);
    // Must follow the other additions, because Unit looks its parts up in the map.
    MeshData figure = Unit(_meshes);
    for (const char* name : {"Soldier", "HeavySoldier"}) {
        _meshes.emplace(name, figure);
    }
    _meshes.emplace(kFigure, std::move(figure));
}

bool MeshLibrary::IsFigure(std::string_view name) {
    return name == kFigure || name == "Soldier" || name == "HeavySoldier";
}

bool MeshLibrary::Has(std::string_view name) const {
    return _meshes.find(name) != _meshes.end();
}

// Returns the map's own key, not the argument, so its address is stable and can stand for the
// mesh.
const std::string& MeshLibrary::Resolve(const std::string& name) {
    const auto found = _meshes.find(name);
    if (found != _meshes.end()) {
        return found->first;
    }
    if (_reported.insert(name).second) {
        Log::Error("Renderer: no mesh named '" + name + "'; drawing a cube");
    }
    return _meshes.find(kFallback)->first;
}

const MeshData& MeshLibrary::Get(std::string_view name) const {
    const auto found = _meshes.find(name);
    return found != _meshes.end() ? found->second : _meshes.find(kFallback)->second;
}

}  // namespace Engine
