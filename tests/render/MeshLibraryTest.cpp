/*
 * Checks the built-in shapes of the shared mesh library: that each named one is whole geometry,
 * that six of them have the bounds listed here, and that an unknown name falls back to the cube.
 * The tests read the one instance from MeshLibrary::Shared(), so what one test makes it remember
 * is still there for the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gl/MeshLibrary.h"
#include "engine/log/LogCapture.h"

using Engine::MeshData;
using Engine::MeshLibrary;
using Engine::Vector3;

namespace {

TEST(MeshLibrary, EveryMeshIsMadeOfWholeTrianglesOverItsOwnCornersWithUnitNormals) {
    for (const char* name : {"RaftTile", "RaftRail", "Unit", "Chest", "Barrel", "Cube", "Sphere", "Plane"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(MeshLibrary::Shared().Has(name));
        const MeshData& mesh = MeshLibrary::Shared().Get(name);
        ASSERT_FALSE(mesh.indices.empty());
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        // An index past the last vertex would point at no corner at all. The assertion ends the
        // test at the first one, so a broken mesh does not repeat the failure for each index.
        for (std::uint32_t index : mesh.indices) {
            ASSERT_LT(index, mesh.vertices.size());
        }
        for (const Engine::MeshVertex& vertex : mesh.vertices) {
            ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
        }
    }
}

struct BoundsCase {
    const char* mesh;
    Vector3 min;
    Vector3 max;
};

class MeshBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(MeshBounds, AMeshHasTheSizeTheGameLaysItOutBy) {
    const MeshData& mesh = MeshLibrary::Shared().Get(GetParam().mesh);
    for (int axis = 0; axis < 3; ++axis) {
        // Each side may be off by 0.05 on its own: the top of a RaftTile passes against 0.08
        // anywhere from 0.03 to 0.13.
        EXPECT_NEAR(mesh.boundsMin[axis], GetParam().min[axis], 0.05f) << "axis " << axis;
        EXPECT_NEAR(mesh.boundsMax[axis], GetParam().max[axis], 0.05f) << "axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(Meshes, MeshBounds,
                         testing::Values(BoundsCase{"RaftTile", {-1.0f, -0.16f, -1.0f}, {1.0f, 0.08f, 1.0f}},
                                         BoundsCase{
                                             "RaftRail", {-1.0f, 0.08f, -0.12f}, {1.0f, 0.55f, -0.02f}},
                                         BoundsCase{"Unit", {-0.28f, 0.0f, -0.1f}, {0.28f, 1.08f, 0.1f}},
                                         BoundsCase{"Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                         BoundsCase{"Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                         BoundsCase{"Plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}}));

TEST(MeshLibrary, AnUnknownNameResolvesToTheCubeAndIsReportedOnlyOnce) {
    Engine::LogCapture log;
    MeshLibrary& library = MeshLibrary::Shared();
    EXPECT_EQ(library.Resolve("Lighthouse"), "Cube");
    EXPECT_EQ(library.Resolve("Lighthouse"), "Cube");
    EXPECT_EQ(library.Resolve("RaftTile"), "RaftTile");
    // Three lookups give one error: the first Lighthouse is reported, the second is already
    // remembered, and RaftTile is known. The count holds only if nothing else in the process has
    // asked for Lighthouse before.
    EXPECT_EQ(log.ErrorCount(), 1);
    // Comparing addresses shows that Get hands out the cube itself and not a copy of it.
    EXPECT_EQ(&library.Get("Lighthouse"), &library.Get("Cube"));
}

}  // namespace
