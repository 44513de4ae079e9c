/*
 * Checks that rays and overlap spheres find the right colliders, and that collider bounds follow
 * their transforms. The tests build boxes, a capsule or a three-tile ship inside a live
 * Application, then query Physics and compare the hits with positions worked out by hand. Several
 * query straight after a transform write, with no frame in between, so they pin down that queries
 * see the current scene. Steps is needed only where velocity must carry a body or a destroyed
 * object must go.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr Vector3 kDown{0.0f, -1.0f, 0.0f};

class Queries : public testing::Test {
protected:
    // Each frame lasts one fixed step of 0.02 s, so ten of them carry a body at speed 5 by 10 *
    // 0.02 * 5 = 1 unit.
    void Steps(int count) { app.RunFrames(count, Time::FixedDeltaTime()); }

    // The position is local to the parent, or a world position when there is none. The size goes
    // to the collider and leaves the transform's scale at one, so a later SetLocalScale multiplies
    // it.
    static BoxCollider& MakeBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0,
                                Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.SetLayer(layer);
        object.GetTransform().SetLocalPosition(position);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // A ship of three 2 x 2 tiles in a row along x, its body at the middle one.
    GameObject& MakeShip() {
        GameObject& ship = GameObject::Create("ship");
        Rigidbody& body = ship.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        for (int i = 0; i < 3; ++i) {
            // Centres fall at x = -2, 0 and 2, so the 2-wide tiles touch and cover -3 to 3. With a
            // height of 0.5 their tops lie at y = 0.25. The tiles carry no Rigidbody of their own
            // and belong to the ship's.
            tiles[i] = &MakeBox("tile" + std::to_string(i), {2.0f * static_cast<float>(i - 1), 0.0f, 0.0f},
                                {2.0f, 0.5f, 2.0f}, 0, &ship.GetTransform());
        }
        return ship;
    }

    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* collider : colliders) {
            names.push_back(collider->GetGameObject().Name());
        }
        return names;
    }

    Application app;
    // Filled by MakeShip only; the pointers stay null in tests that do not call it.
    std::array<BoxCollider*, 3> tiles{};
};

TEST_F(Queries, ARayNamesTheTileOfTheShipItHitsAndThatTilesBody) {
    GameObject& ship = MakeShip();
    RaycastHit hit;

    ASSERT_TRUE(Physics::Raycast({2.0f, 5.0f, 0.5f}, kDown, hit));
    EXPECT_EQ(hit.collider, tiles[2]);
    EXPECT_EQ(hit.collider->AttachedRigidbody(), ship.GetComponent<Rigidbody>());
    // From y = 5 down to the tile's top at 0.25 is 4.75.
    EXPECT_NEAR(hit.distance, 4.75f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // A reach of 4.7 ends at y = 0.3, just above the tile.
    EXPECT_FALSE(Physics::Raycast({2.0f, 5.0f, 0.5f}, kDown, 4.7f));
    tiles[1]->GetTransform().SetLocalScale(Vector3(2.0f));  // a part of the body grows
    ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 0.0f}, kDown, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    // Back to normal size before sailing: at scale 2 the middle tile spans x = -2 to 2 and covers
    // half of each neighbour.
    tiles[1]->GetTransform().SetLocalScale(Vector3(1.0f));

    // The ship sails 1 unit along z and the rays find its tiles there.
    ship.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 5.0f});
    Steps(10);
    // After 1 unit of travel the tile spans z = 0 to 2 instead of -1 to 1, so 1.9 now hits and
    // -0.1, which was inside before, misses.
    ASSERT_TRUE(Physics::Raycast({-2.0f, 5.0f, 1.9f}, kDown, hit));
    EXPECT_EQ(hit.collider, tiles[0]);
    EXPECT_FALSE(Physics::Raycast({-2.0f, 5.0f, -0.1f}, kDown, hit));
}

TEST_F(Queries, ATileTakenOffOrDestroyedLeavesTheShipsBody) {
    GameObject& ship = MakeShip();
    RaycastHit hit;
    tiles[0]->GetTransform().SetParent(nullptr);
    Object::Destroy(&tiles[2]->GetGameObject());
    // The queries come after a whole frame, so the test does not settle whether a destroyed
    // collider vanishes at once or at the frame's end.
    Steps(1);

    ASSERT_TRUE(Physics::Raycast({-2.0f, 5.0f, 0.0f}, kDown, hit));
    EXPECT_EQ(hit.collider, tiles[0]);
    // With no Rigidbody on itself or above it, the loose tile counts as static.
    EXPECT_EQ(hit.collider->AttachedRigidbody(), nullptr);
    EXPECT_FALSE(Physics::Raycast({2.0f, 5.0f, 0.0f}, kDown, hit));
    ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 0.0f}, kDown, hit));
    EXPECT_EQ(hit.collider, tiles[1]);

    // The static tile stays where it is while the ship sails away.
    ship.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 5.0f});
    Steps(10);
    ASSERT_TRUE(Physics::Raycast({-2.0f, 5.0f, 0.0f}, kDown, hit));
    EXPECT_EQ(hit.collider, tiles[0]);
}

TEST_F(Queries, ARaySeesTriggersUnlessToldToIgnoreThemAndSkipsMaskedLayers) {
    // The floor's top is at y = 0 and the zone's at 1.5, so a ray from above meets the zone first
    // and reaches the floor only when the zone is filtered out.
    BoxCollider& floor = MakeBox("floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}, 1);
    BoxCollider& zone = MakeBox("zone", {0.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 2.0f}, 2);
    zone.SetIsTrigger(true);
    RaycastHit hit;

    ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 0.0f}, kDown, hit));
    EXPECT_EQ(hit.collider, &zone);
    ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 0.0f}, kDown, hit, Physics::kInfinity, Physics::kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, &floor);
    // The mask has one bit per layer: 1u << 1 admits the floor on layer 1 and leaves out the zone
    // on layer 2.
    ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 0.0f}, kDown, hit, Physics::kInfinity, 1u << 1));
    EXPECT_EQ(hit.collider, &floor);
    EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 0.0f}, kDown, Physics::kInfinity, 1u << 3));

    const std::vector<RaycastHit> all = Physics::RaycastAll({0.0f, 5.0f, 0.0f}, kDown);
    ASSERT_EQ(all.size(), 2u);
    // Checked by index, because RaycastAll has to give the nearest hit first.
    EXPECT_EQ(all[0].collider, &zone);
    EXPECT_EQ(all[1].collider, &floor);
}

TEST_F(Queries, ARayThatStartsInsideAColliderDoesNotHitIt) {
    MakeBox("block", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}));
    // A direction of zero length gives no hit instead of an error.
    EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 0.0f}));
}

TEST_F(Queries, AnOverlapSphereHonoursTheLayerMaskAndTheTriggerSwitch) {
    MakeBox("near", {1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 1);    // surface 0.7 from the centre
    MakeBox("other", {0.0f, 0.0f, 1.2f}, {1.0f, 1.0f, 1.0f}, 2);   // the same, on another layer
    MakeBox("miss", {-1.55f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 1);  // 0.05 short of the ball
    GameObject& capsule = GameObject::Create("capsule");
    capsule.SetLayer(1);
    // The height includes the round ends: half of 2 below the centre at 1.5 gives 0.5, inside the
    // ball of radius 1.
    capsule.GetTransform().SetPosition({0.0f, 1.5f, 0.0f});  // its lower end reaches y = 0.5
    capsule.AddComponent<CapsuleCollider>().SetIsTrigger(true);
    capsule.GetComponent<CapsuleCollider>()->SetRadius(0.25f);
    capsule.GetComponent<CapsuleCollider>()->SetHeight(2.0f);

    struct Case {
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        std::vector<std::string> expected;
    };
    // UseGlobal is expected to count triggers, as Collide does, so the capsule appears in the
    // first two cases and drops out under Ignore. No object is on layer 5, which gives an empty
    // result.
    const Case cases[] = {
        {Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, {"near", "other", "capsule"}},
        {1u << 1, QueryTriggerInteraction::Collide, {"near", "capsule"}},
        {Physics::kAllLayers, QueryTriggerInteraction::Ignore, {"near", "other"}},
        {1u << 5, QueryTriggerInteraction::Collide, {}},
    };
    for (const Case& query : cases) {
        SCOPED_TRACE(query.mask);
        // Compared without regard to order, since an overlap promises none.
        EXPECT_THAT(Names(Physics::OverlapSphere(Vector3(0.0f), 1.0f, query.mask, query.triggers)),
                    testing::UnorderedElementsAreArray(query.expected));
    }

    // Three colliders touch the ball, but the result is cut to the room given: two distinct ones
    // here, then one when the span is narrowed. The return value is the number written, not the
    // number found.
    std::array<Collider*, 2> room{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0.0f), 1.0f, room), 2);
    EXPECT_NE(room[0], room[1]);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0.0f), 1.0f, std::span(room).first(1)), 1);
}

TEST_F(Queries, AStaticColliderMovedThroughItsTransformIsFoundAtItsNewPlace) {
    GameObject& holder = GameObject::Create("holder");
    BoxCollider& box = MakeBox("box", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0, &holder.GetTransform());
    // No frame runs in this test, so the queries themselves must notice that a parent's transform
    // has changed.
    holder.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});  // the parent moves, taking the box along
    RaycastHit hit;

    EXPECT_THAT(Physics::OverlapSphere(Vector3(0.0f), 0.1f), IsEmpty());
    EXPECT_THAT(Physics::OverlapSphere({10.0f, 0.0f, 0.0f}, 0.1f), ElementsAre(&box));
    ASSERT_TRUE(Physics::Raycast({10.0f, 5.0f, 0.0f}, kDown, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);

    holder.GetTransform().SetLocalScale(Vector3(4.0f));  // now 4 units high
    ASSERT_TRUE(Physics::Raycast({10.0f, 5.0f, 0.0f}, kDown, hit));
    // The box is centred on the holder at y = 0, so a height of 4 puts its top at 2.
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    EXPECT_NEAR(box.GetBounds().Size().y, 4.0f, 1e-4f);
}

// A quarter turn about y swaps the extents: the 4 along local x lies along world z, and the 2
// along local z lies along world x. The centre offset of 1 moves x from 1 to 2, so the bounds run
// from (1, 1.5, 1) to (3, 2.5, 5).
TEST_F(Queries, BoundsAreTheWorldBoxAroundTheTurnedVolume) {
    GameObject& object = GameObject::Create("turned");
    object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    object.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize({4.0f, 1.0f, 2.0f});
    box.SetCenter({0.0f, 0.0f, 1.0f});  // along the object's forward, which is world +x

    const Bounds bounds = box.GetBounds();
    EXPECT_NEAR(bounds.Center().x, 2.0f, 1e-4f);
    EXPECT_NEAR(bounds.Size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 4.0f, 1e-4f);
    EXPECT_NEAR(bounds.Min().y, 1.5f, 1e-4f);
    // This is the far corner itself, so points on the border count as inside.
    EXPECT_TRUE(bounds.Contains({3.0f, 2.5f, 5.0f}));
}

}  // namespace
