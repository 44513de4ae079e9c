/*
 * Builds a mesh by appending shapes one after another to a single vertex and index list, which
 * Finish measures and hands over. The flat shapes all come down to Quad and Triangle, which take
 * the normal from the order of the corners and give each face its own vertices, so edges stay
 * sharp. Sphere writes its own grid of shared vertices with smooth normals. Box, Prism and Tube
 * take a matrix that places them, while Ring and Sphere are built around the y axis and the
 * origin.
 */
#include "engine/gl/MeshBuilder.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {
// The 1 in w lets the matrix's translation apply. The result's w is dropped without a division, so
// the matrix must be a plain placement and not a projection.
Vector3 Placed(const Matrix4& place, Vector3 point) {
    return Vector3(place * Vector4(point, 1.0f));
}
}  // namespace

// Corners run round the edge, counterclockwise as seen from the side the face shows. For a =
// (0,0,0), b = (0,0,1), c = (1,0,1) the normal is +y. The first three must not lie on one line, or
// the normal can't be normalised, and d should lie in their plane because it has no say in the
// normal.
void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 shade) {
    const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
    // Taken before the corners are added, so the indices start at this face's own vertices: after
    // 8 vertices they are 8, 9, 10, 8, 10, 11.
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (const Vector3& corner : {a, b, c, d}) {
        _mesh.vertices.push_back({corner, normal, shade});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        _mesh.indices.push_back(first + i);
    }
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 shade) {
    const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (const Vector3& corner : {a, b, c}) {
        _mesh.vertices.push_back({corner, normal, shade});
    }
    for (std::uint32_t i : {0u, 1u, 2u}) {
        _mesh.indices.push_back(first + i);
    }
}

// For callers that know which way a face should look but not the order of its corners. Only the
// sign of the product counts, so the outward vector needs no unit length. Going a, d, c, b walks
// the same outline backwards and turns the normal round.
void MeshBuilder::QuadFacing(Vector3 outward, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 shade) {
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) {
        Quad(a, d, c, b, shade);
    } else {
        Quad(a, b, c, d, shade);
    }
}

// Swapping the last two corners reverses the triangle in the same way; if it stands edge-on to the
// outward vector, the given order is kept.
void MeshBuilder::TriangleFacing(Vector3 outward, Vector3 a, Vector3 b, Vector3 c, Vector3 shade) {
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) {
        Triangle(a, c, b, shade);
    } else {
        Triangle(a, b, c, shade);
    }
}

// Six separate faces, 24 vertices in all. The normals come from the placed corners, so a matrix
// that mirrors would turn every face inward.
void MeshBuilder::Box(const Matrix4& place, Vector3 center, Vector3 size, Vector3 shade) {
    const Vector3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) {
        return Placed(place, center + Vector3(x * h.x, y * h.y, z * h.z));
    };
    Quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), shade);      // top
    Quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), shade);  // bottom
    Quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), shade);      // +z
    Quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), shade);  // -z
    Quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), shade);      // +x
    Quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), shade);  // -x
}

// Stands along y and needs y0 below y1, since swapping them turns the faces inward. Each side adds
// one quad and, with caps, a triangle at both ends that meets the axis: 6 sides with caps make 60
// vertices. At least 3 sides are needed for the caps to have area.
void MeshBuilder::Prism(const Matrix4& place, float radius, float y0, float y1, int sides, Vector3 shade,
                        bool caps) {
    const Vector3 bottom(0.0f, y0, 0.0f);
    const Vector3 top(0.0f, y1, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const Vector3 a = Around(radius, i, sides);
        const Vector3 b = Around(radius, i + 1, sides);
        Quad(Placed(place, a + bottom), Placed(place, a + top), Placed(place, b + top),
             Placed(place, b + bottom), shade);
        if (caps) {
            Triangle(Placed(place, top), Placed(place, b + top), Placed(place, a + top), shade);
            Triangle(Placed(place, bottom), Placed(place, a + bottom), Placed(place, b + bottom), shade);
        }
    }
}

// Flat and facing up only. The inner radius must be above 0, because at 0 the first two corners
// coincide and the normal is undefined.
void MeshBuilder::Ring(float inner, float outer, float y, int sides, Vector3 shade) {
    const Vector3 up(0.0f, y, 0.0f);
    for (int i = 0; i < sides; ++i) {
        Quad(Around(inner, i, sides) + up, Around(inner, i + 1, sides) + up, Around(outer, i + 1, sides) + up,
             Around(outer, i, sides) + up, shade);
    }
}

// A hollow prism with four quads per side, the inner wall facing the axis. As with Ring, the inner
// radius must be above 0; y0 must be below y1 for the faces to look out of the material.
void MeshBuilder::Tube(const Matrix4& place, float inner, float outer, float y0, float y1, int sides,
                       Vector3 shade) {
    const Vector3 bottom(0.0f, y0, 0.0f);
    const Vector3 top(0.0f, y1, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const Vector3 ia = Around(inner, i, sides);
        const Vector3 ib = Around(inner, i + 1, sides);
        const Vector3 oa = Around(outer, i, sides);
        const Vector3 ob = Around(outer, i + 1, sides);
        auto p = [&](Vector3 corner, const Vector3& height) { return Placed(place, corner + height); };
        Quad(p(oa, bottom), p(oa, top), p(ob, top), p(ob, bottom), shade);  // outside
        Quad(p(ia, bottom), p(ib, bottom), p(ib, top), p(ia, top), shade);  // inside
        Quad(p(ia, top), p(ib, top), p(ob, top), p(oa, top), shade);        // top rim
        // The bottom rim goes round the other way from the top one, so it faces down.
        Quad(p(ia, bottom), p(oa, bottom), p(ob, bottom), p(ib, bottom), shade);
    }
}

// Rows run from the pole at +y to the one at -y. Each has slices + 1 vertices, the last on the
// same spot as the first, so 8 slices and 4 stacks give 45 vertices. The normal is the direction
// from the centre, which lets neighbouring faces share vertices and shade smoothly.
void MeshBuilder::Sphere(float radius, int slices, int stacks, Vector3 shade) {
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (int stack = 0; stack <= stacks; ++stack) {
        const float polar = Mathf::PI * static_cast<float>(stack) / static_cast<float>(stacks);
        for (int slice = 0; slice <= slices; ++slice) {
            const float azimuth = 2.0f * Mathf::PI * static_cast<float>(slice) / static_cast<float>(slices);
            const Vector3 normal(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                 std::sin(polar) * std::sin(azimuth));
            _mesh.vertices.push_back({normal * radius, normal, shade});
        }
    }
    const auto row = static_cast<std::uint32_t>(slices + 1);
    for (std::uint32_t stack = 0; stack < static_cast<std::uint32_t>(stacks); ++stack) {
        for (std::uint32_t slice = 0; slice < static_cast<std::uint32_t>(slices); ++slice) {
            // Adding one row's length gives the vertex below. The extra column means a + 1 is
            // valid even for the last slice, without wrapping round.
            const std::uint32_t a = first + stack * row + slice;
            const std::uint32_t b = a + row;
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) {
                _mesh.indices.push_back(i);
            }
        }
    }
}

// The mesh is moved out, so this is the last call on a builder.
MeshData MeshBuilder::Finish() {
    if (!_mesh.vertices.empty()) {
        // The bounds start at a real vertex and not at the origin, which would stretch the box of
        // a shape lying away from it. An empty mesh keeps the bounds it had.
        _mesh.boundsMin = _mesh.boundsMax = _mesh.vertices.front().position;
        for (const MeshVertex& vertex : _mesh.vertices) {
            _mesh.boundsMin = glm::min(_mesh.boundsMin, vertex.position);
            _mesh.boundsMax = glm::max(_mesh.boundsMax, vertex.position);
        }
    }
    return std::move(_mesh);
}

// With the turns below, the rightmost matrix acts first: At(p) * TurnY(90) turns the shape about
// its own origin and then moves it.
Matrix4 MeshBuilder::At(Vector3 position) {
    return glm::translate(Matrix4(1.0f), position);
}

// A positive angle takes +y towards +z; in TurnY it takes +z towards +x, and in TurnZ +x towards
// +y.
Matrix4 MeshBuilder::TurnX(float degrees) {
    return glm::rotate(Matrix4(1.0f), degrees * Mathf::Deg2Rad, Vector3(1.0f, 0.0f, 0.0f));
}

Matrix4 MeshBuilder::TurnY(float degrees) {
    return glm::rotate(Matrix4(1.0f), degrees * Mathf::Deg2Rad, Vector3(0.0f, 1.0f, 0.0f));
}

Matrix4 MeshBuilder::TurnZ(float degrees) {
    return glm::rotate(Matrix4(1.0f), degrees * Mathf::Deg2Rad, Vector3(0.0f, 0.0f, 1.0f));
}

// Starts on +x and goes towards +z: radius 2 with i = 1 of 4 gives about (0, 0, 2). When i equals
// sides it comes back to the first point, up to rounding, which is how the shapes above close.
Vector3 MeshBuilder::Around(float radius, int i, int sides) {
    const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
    return {std::cos(angle) * radius, 0.0f, std::sin(angle) * radius};
}

}  // namespace Engine
