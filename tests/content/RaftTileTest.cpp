// The raft tile as the templates build it: where its sides' triggers and rails lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "content/rafts/RaftTileDef.h"
#include "engine/gl/MeshLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "game/core/Raft.h"
#include "game/core/RaftSide.h"
#include "tests/core/ShipKit.h"

using Engine::Vector3;
using Tilefleet::Content::RaftTileDef;

namespace {

// The outward direction is a unit vector in the tile's frame. The test never turns the tile, so it
// serves as a world direction too.
struct EdgeCase {
    const char* side;
    Vector3 outward;
};
void PrintTo(const EdgeCase& edge, std::ostream* out) {
    *out << edge.side;
}

// ShipWorld is already a fixture, so only the parameter interface is added; TestWithParam would
// bring in a second testing::Test base.
class RaftTile : public Tests::ShipWorld, public testing::WithParamInterface<EdgeCase> {
protected:
    // Along the edge, level with the sea.
    static Vector3 Along(Vector3 outward) { return {outward.z, 0.0f, -outward.x}; }
};

TEST_P(RaftTile, ASideLiesAlongItsOwnEdgeWithItsTriggerHalfOverTheWaterAndItsRailOnTheDeck) {
    const RaftTileDef& def = RaftTileDef::Authored();
    const float half = def.Size * 0.5f;
    // Away from the origin, so that mixing up tile and world coordinates shows as a wrong
    // position.
    const Vector3 centre(4.0f, 0.0f, -6.0f);
    Voral::Core::Raft& raft = MakeRaft("tile", centre);
    const Voral::Core::RaftSide& side = Side(raft, GetParam().side);
    const Vector3 outward = GetParam().outward;
    // A quarter turn of the outward direction: Front's (0, 0, 1) gives (1, 0, 0).
    const Vector3 along = Along(outward);

    // Relative to the tile, so the centre is not added here, unlike for the trigger below.
    EXPECT_NEAR(glm::distance(side.LocalPosition, outward * half), 0.0f, 1e-5f);

    // The trigger in world space: centred on the edge, its length along it, its thickness across.
    ASSERT_NE(side.SideCollider(), nullptr);
    const Engine::Bounds trigger = side.SideCollider()->GetBounds();
    EXPECT_NEAR(glm::distance(trigger.Center(), centre + outward * half), 0.0f, 1e-4f);
    // The absolute axis picks one component of the size. For Left, outward is (-1, 0, 0) and its
    // absolute value selects Size().x.
    EXPECT_NEAR(glm::dot(glm::abs(along), trigger.Size()), def.SideTriggerLength, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::abs(outward), trigger.Size()), def.SideTriggerThickness, 1e-4f);
    EXPECT_NEAR(trigger.Size().y, def.DeckHeight, 1e-4f);

    // The rail's box, in the tile's frame: the whole edge long, on the deck just inside the edge.
    ASSERT_NE(side.SideMeshFilter, nullptr);
    const Engine::MeshData& rail = Engine::MeshLibrary::Shared().Get(side.SideMeshFilter->GetMesh()->Name());
    // Start at the opposite ends, so the corners pull both values to the rail's real extent.
    float lowest = half;
    float highest = -half;
    // The three bits of the index choose the maximum or minimum on x, y and z. Corner 5, binary
    // 101, takes the maximum x, the minimum y and the maximum z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local((corner & 1) ? rail.boundsMax.x : rail.boundsMin.x,
                            (corner & 2) ? rail.boundsMax.y : rail.boundsMin.y,
                            (corner & 4) ? rail.boundsMax.z : rail.boundsMin.z);
        // Mesh bounds are in the side's own frame. Going out to the world and back into the tile's
        // frame takes in the side's own placement.
        const Vector3 onTile =
            raft.GetTransform().InverseTransformPoint(side.GetTransform().TransformPoint(local));
        EXPECT_LE(glm::dot(onTile, outward), half + 1e-4f);
        // Together with the line above this keeps the rail in a strip 0.15 deep, inside the edge.
        EXPECT_GE(glm::dot(onTile, outward), half - 0.15f);
        EXPECT_LE(std::abs(glm::dot(onTile, along)), half + 1e-4f);
        EXPECT_GE(onTile.y, 0.0f);
        lowest = std::min(lowest, glm::dot(onTile, along));
        highest = std::max(highest, glm::dot(onTile, along));
    }
    // The corners stay within half a tile either way, so the span can hardly exceed def.Size; this
    // bound rules out a rail that is too short.
    EXPECT_GT(highest - lowest, 0.95f * def.Size);
}

// The side's name becomes the test's suffix, so it must be unique and made only of characters
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(
    Edges, RaftTile,
    testing::Values(EdgeCase{"Front", {0.0f, 0.0f, 1.0f}}, EdgeCase{"Right", {1.0f, 0.0f, 0.0f}},
                    EdgeCase{"Back", {0.0f, 0.0f, -1.0f}}, EdgeCase{"Left", {-1.0f, 0.0f, 0.0f}}),
    [](const testing::TestParamInfo<EdgeCase>& edge) { return std::string(edge.param.side); });

}  // namespace
