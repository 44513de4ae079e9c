/*
 * Checks what a DrawList gathers from a live scene before anything is drawn. Each test builds
 * objects, calls Collect and then looks at the opaque and transparent batches, the particles, the
 * sprites or the line vertices. A list holds the result of its last Collect, so every change to
 * the scene needs another one before it can be seen.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/gl/DrawList.h"
#include "engine/gl/FigurePose.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

using Engine::Color;
using Engine::DrawList;
using Engine::GameObject;
using Engine::Material;
using Engine::Vector3;

namespace {

// Gathering needs no window: what a frame would draw, from above the origin.
class DrawListing : public testing::Test {
protected:
    // Each call creates its own mesh and material, even for a repeated name. What objects of one
    // name share in the list is therefore found by the name, not by a common pointer. A null
    // parent makes a root object.
    GameObject& Mesh(const char* mesh, Color color = Color::White(), GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(mesh, parent != nullptr ? &parent->GetTransform() : nullptr);
        object.AddComponent<Engine::MeshFilter>().SetMesh(Engine::Mesh::Create(mesh));
        object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Material::Create("m", color));
        return object;
    }

    // The eye stands at a height of 30, so a larger y means nearer. The expected sprite order
    // depends on this.
    void Collect() { list.Collect(Vector3(0.0f, 30.0f, 0.0f), 0.0f); }

    Engine::Application app;
    DrawList list;
};

// 300 tiles, one rail and one barrel make three draws.
TEST_F(DrawListing, MeshesOfOneNameShareOneBatchWhateverTheirNumber) {
    GameObject& ship = GameObject::Create("ship");
    for (int i = 0; i < 300; ++i) {
        Mesh("RaftTile", Color::Red(), &ship)
            .GetTransform()
            .SetLocalPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
    }
    Mesh("RaftRail");
    Mesh("Barrel");
    Collect();
    EXPECT_EQ(list.InstancesOf("RaftTile"), 300);
    EXPECT_EQ(list.DrawCount(), 3);
    ship.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    Collect();
    // Tile 5 sits at x = 2 * 5 = 10 under the ship, which has moved to z = 10. The fourth column
    // of a model matrix is its position in the world, here (10, 0, 10).
    EXPECT_EQ(list.Opaque().front().instances[5].model[3], Engine::Vector4(10.0f, 0.0f, 10.0f, 1.0f));
    EXPECT_EQ(list.DrawCount(), 3);
}

TEST_F(DrawListing, InactiveObjectsTheirChildrenAndDisabledRenderersAreLeftOut) {
    GameObject& parent = Mesh("Chest");
    Mesh("Barrel", Color::White(), &parent);
    GameObject& off = Mesh("Cube");
    off.GetComponent<Engine::MeshRenderer>()->SetEnabled(false);
    // A renderer without a mesh filter has nothing to draw and must be passed over.
    GameObject& withoutMesh = GameObject::Create("no mesh");
    withoutMesh.AddComponent<Engine::MeshRenderer>();
    parent.SetActive(false);
    Collect();
    EXPECT_EQ(list.DrawCount(), 0);
    parent.SetActive(true);
    Collect();
    EXPECT_EQ(list.InstancesOf("Chest"), 1);
    // The barrel comes back with its parent, without being activated itself.
    EXPECT_EQ(list.InstancesOf("Barrel"), 1);
    EXPECT_EQ(list.InstancesOf("Cube"), 0);
}

TEST_F(DrawListing, SeeThroughMaterialsAndSkinnedMeshesAreDrawnInTheirOwnPlaces) {
    // An alpha of 0.5 sends this sphere to the transparent batches; the next one, white and
    // opaque, stays out of them. InstancesOf counts both.
    Mesh("Sphere", Color(1.0f, 1.0f, 1.0f, 0.5f));
    Mesh("Sphere");
    auto& skinned = GameObject::Create("skin").AddComponent<Engine::SkinnedMeshRenderer>();
    skinned.SetSharedMesh(Engine::Mesh::Create("Barrel"));
    Collect();
    ASSERT_EQ(list.Transparent().size(), 1u);
    EXPECT_EQ(list.Transparent().front().instances.size(), 1u);
    EXPECT_EQ(list.InstancesOf("Sphere"), 2);
    EXPECT_EQ(list.InstancesOf("Barrel"), 1);
}

// The mesh named "Unit" is never drawn itself. Five cubes and a sphere stand in for it, and the
// gun adds a sixth cube only while shooting.
TEST_F(DrawListing, AUnitIsDrawnAsItsPosedPartsInItsMaterialsColour) {
    GameObject& crew = Mesh("Unit", Color::Green());
    Collect();
    EXPECT_EQ(list.InstancesOf("Unit"), 0);
    EXPECT_EQ(list.InstancesOf("Cube"), 5) << "body, legs and arms";
    EXPECT_EQ(list.InstancesOf("Sphere"), 1) << "the head";
    // This animator has no controller, so the pose follows from the name of the state it plays.
    crew.AddComponent<Engine::Animator>().Play("Shoot");
    Collect();
    EXPECT_EQ(list.InstancesOf("Cube"), 6) << "and the gun";
    // The gun joins the batch of cubes, so a sixth part costs no further draw.
    EXPECT_EQ(list.DrawCount(), 2);
    const Color body = list.Opaque().front().instances.front().color;
    EXPECT_EQ(body, Color::Green());
}

TEST_F(DrawListing, ParticlesFadeWithAgeAndSpritesGoByOrderThenFarToNear) {
    auto& smoke = GameObject::Create("smoke").AddComponent<Engine::ParticleSystem>();
    // Stops the system's own emission, leaving the one particle emitted by hand.
    smoke.Stop();
    smoke.SetStartLifetime(2.0f);
    smoke.SetStartColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
    smoke.Emit(1);
    // One second of a two-second life leaves half the alpha, 0.5.
    smoke.Simulate(1.0f);
    auto sprite = [](const char* name, float height, int order) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition({0.0f, height, 0.0f});
        auto& made = object.AddComponent<Engine::SpriteRenderer>();
        made.SetSortingOrder(order);
        // The red value marks each sprite by its height: 0.1 is "far", 0.8 "near" and 0.9 "near,
        // front".
        made.SetColor(Color(height / 10.0f, 0.0f, 0.0f));
    };
    sprite("near, front", 9.0f, 1);
    sprite("near", 8.0f, 0);
    sprite("far", 1.0f, 0);
    Collect();
    ASSERT_EQ(list.Particles().size(), 1u);
    EXPECT_NEAR(list.Particles().front().color.a, 0.5f, 1e-4f);
    ASSERT_EQ(list.Sprites().size(), 3u);
    // Within order 0 the sprite 29 away comes before the one 22 away, so nearer ones cover it.
    // Order 1 comes last whatever its distance.
    EXPECT_FLOAT_EQ(list.Sprites()[0].color.r, 0.1f);
    EXPECT_FLOAT_EQ(list.Sprites()[1].color.r, 0.8f);
    EXPECT_FLOAT_EQ(list.Sprites()[2].color.r, 0.9f);
}

TEST_F(DrawListing, ALineBecomesTwoTrianglesASegmentInItsColoursAndALoopClosesIt) {
    auto& line = GameObject::Create("aim").AddComponent<Engine::LineRenderer>();
    line.SetPositions({{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 4.0f}});
    line.SetWidth(0.5f);
    line.SetColors(Color::Red(), Color::Blue());
    Collect();
    // Three points make two segments, each of two triangles with three vertices: 2 * 6 = 12. The
    // closing segment of a loop adds 6 more.
    ASSERT_EQ(list.Lines().size(), 12u);
    EXPECT_EQ(list.Lines().front().color, Color::Red());
    // Vertex 6 opens the second segment at the middle point, halfway along the line, so its colour
    // is halfway between the two ends.
    EXPECT_EQ(list.Lines()[6].color, Color::Lerp(Color::Red(), Color::Blue(), 0.5f));
    // Vertices 0 and 5 lie on opposite edges at the same end of a segment, so their distance is
    // the line's width.
    EXPECT_NEAR(glm::length(list.Lines()[0].position - list.Lines()[5].position), 0.5f, 1e-4f);
    line.SetLoop(true);
    Collect();
    EXPECT_EQ(list.Lines().size(), 18u);
}

}  // namespace
