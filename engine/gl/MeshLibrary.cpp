#include "engine/gl/MeshLibrary.h"

#include <cmath>

#include "engine/gl/FigurePose.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// Builds flat-shaded shapes face by face: every face has its own corners, so edges stay sharp.
class MeshBuilder {
public:
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 shade) {
        const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
        const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
        for (const Vector3& corner : {a, b, c, d}) {
            _mesh.vertices.push_back({corner, normal, shade});
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            _mesh.indices.push_back(first + i);
        }
    }

    void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 shade) {
        const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
        const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
        for (const Vector3& corner : {a, b, c}) {
            _mesh.vertices.push_back({corner, normal, shade});
        }
        for (std::uint32_t i : {0u, 1u, 2u}) {
            _mesh.indices.push_back(first + i);
        }
    }

    void Box(Vector3 center, Vector3 size, Vector3 shade) { Box(Matrix4(1.0f), center, size, shade); }

    // A box placed by `place` (its corners are transformed, normals follow).
    void Box(const Matrix4& place, Vector3 center, Vector3 size, Vector3 shade) {
        const Vector3 h = size * 0.5f;
        auto p = [&](float x, float y, float z) {
            return Vector3(place * Vector4(center + Vector3(x * h.x, y * h.y, z * h.z), 1.0f));
        };
        Quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), shade);      // top
        Quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), shade);  // bottom
        Quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), shade);      // +z
        Quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), shade);  // -z
        Quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), shade);      // +x
        Quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), shade);  // -x
    }

    // An upright prism with `sides` faces around the y axis, from y0 to y1.
    void Prism(float radius, float y0, float y1, int sides, Vector3 shade, bool caps) {
        for (int i = 0; i < sides; ++i) {
            const Vector3 a = Around(radius, i, sides);
            const Vector3 b = Around(radius, i + 1, sides);
            Quad(a + Vector3(0, y0, 0), a + Vector3(0, y1, 0), b + Vector3(0, y1, 0), b + Vector3(0, y0, 0),
                 shade);
            if (caps) {
                Triangle(Vector3(0, y1, 0), b + Vector3(0, y1, 0), a + Vector3(0, y1, 0), shade);
                Triangle(Vector3(0, y0, 0), a + Vector3(0, y0, 0), b + Vector3(0, y0, 0), shade);
            }
        }
    }

    // A sphere of latitude bands, smooth-shaded so it reads as round.
    void Sphere(float radius, int slices, int stacks, Vector3 shade) {
        const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
        for (int stack = 0; stack <= stacks; ++stack) {
            const float polar = Mathf::PI * static_cast<float>(stack) / static_cast<float>(stacks);
            for (int slice = 0; slice <= slices; ++slice) {
                const float azimuth =
                    2.0f * Mathf::PI * static_cast<float>(slice) / static_cast<float>(slices);
                const Vector3 normal(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                     std::sin(polar) * std::sin(azimuth));
                _mesh.vertices.push_back({normal * radius, normal, shade});
            }
        }
        const auto row = static_cast<std::uint32_t>(slices + 1);
        for (std::uint32_t stack = 0; stack < static_cast<std::uint32_t>(stacks); ++stack) {
            for (std::uint32_t slice = 0; slice < static_cast<std::uint32_t>(slices); ++slice) {
                const std::uint32_t a = first + stack * row + slice;
                const std::uint32_t b = a + row;
                for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) {
                    _mesh.indices.push_back(i);
                }
            }
        }
    }

    MeshData Finish() {
        if (!_mesh.vertices.empty()) {
            _mesh.boundsMin = _mesh.boundsMax = _mesh.vertices.front().position;
            for (const MeshVertex& vertex : _mesh.vertices) {
                _mesh.boundsMin = glm::min(_mesh.boundsMin, vertex.position);
                _mesh.boundsMax = glm::max(_mesh.boundsMax, vertex.position);
            }
        }
        return std::move(_mesh);
    }

private:
    static Vector3 Around(float radius, int i, int sides) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        return {std::cos(angle) * radius, 0.0f, std::sin(angle) * radius};
    }

    MeshData _mesh;
};

const Vector3 kFull(1.0f);

MeshData RaftTile() {
    MeshBuilder mesh;
    // Two cross beams under five planks; the gaps between planks show the darker beams.
    mesh.Box({0.0f, -0.08f, 0.0f}, {1.98f, 0.16f, 1.98f}, Vector3(0.55f));
    const float shades[] = {1.0f, 0.88f, 0.96f, 0.84f, 0.93f};
    for (int plank = 0; plank < 5; ++plank) {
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
        mesh.Box({x, 0.29f, kInset}, {0.1f, 0.42f, 0.1f}, Vector3(0.75f));
    }
    return mesh.Finish();
}

MeshData Chest() {
    MeshBuilder mesh;
    mesh.Box({0.0f, 0.22f, 0.0f}, {0.8f, 0.44f, 0.55f}, Vector3(0.8f));
    mesh.Box({0.0f, 0.53f, 0.0f}, {0.84f, 0.18f, 0.59f}, kFull);
    for (float x : {-0.28f, 0.28f}) {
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
        mesh.Prism(0.365f, y, y + 0.06f, kSides, Vector3(0.35f), true);
    }
    return mesh.Finish();
}

MeshData Cube() {
    MeshBuilder mesh;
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
    mesh.Quad({-5.0f, 0.0f, -5.0f}, {-5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, -5.0f}, kFull);
    return mesh.Finish();
}

// Hats sit on the figure's head; the turret is a squat drum with a gun housing on top.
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

MeshData TurretBase() {
    MeshBuilder mesh;
    mesh.Prism(0.4f, -0.25f, 0.25f, 12, kFull, true);
    return mesh.Finish();
}

MeshData TurretHead() {
    MeshBuilder mesh;
    mesh.Box({0.0f, 0.0f, 0.0f}, {0.4f, 0.35f, 0.45f}, kFull);
    mesh.Box({0.0f, 0.02f, 0.4f}, {0.1f, 0.1f, 0.5f}, Vector3(0.4f));
    return mesh.Finish();
}

// The figure standing still, in one piece, for whatever draws a unit as a single mesh.
MeshData Unit(const std::map<std::string, MeshData, std::less<>>& parts) {
    MeshData merged;
    for (const FigurePose::Part& part : FigurePose::Pose(FigurePose::State{}, 0.0f)) {
        if (!part.visible) {
            continue;
        }
        const MeshData& shape = parts.find(part.mesh)->second;
        const auto first = static_cast<std::uint32_t>(merged.vertices.size());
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
    _meshes.emplace("NoHat", MeshData{});
    _meshes.emplace("TurretBase", TurretBase());
    _meshes.emplace("TurretHead", TurretHead());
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
