/*
 * Checks how renderers hold their materials, when they count as visible, and how mesh filters and
 * lines report their geometry, all by reading state without drawing a frame. Two renderers on
 * separate objects and one red material let the tests tell a change to a shared material from a
 * change to one renderer's copy. Tests that create objects have an application in place first,
 * while a material works without one.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

using Engine::Color;
using Engine::GameObject;
using Engine::Material;
using Engine::MeshRenderer;

namespace {

class Renderers : public testing::Test {
protected:
    Engine::Application app;
    std::shared_ptr<Material> skin = Material::Create("Skin", Color::Red());
    MeshRenderer& first = GameObject::Create("a").AddComponent<MeshRenderer>();
    MeshRenderer& second = GameObject::Create("b").AddComponent<MeshRenderer>();
};

TEST_F(Renderers, ASharedMaterialChangesEveryRendererThatHoldsIt) {
    first.SetSharedMaterial(skin);
    second.SetSharedMaterial(skin);
    // Both renderers point to the same material, so the change reaches them without being set
    // again.
    skin->SetColor(Color::Blue());
    EXPECT_EQ(second.SharedMaterial()->GetColor(), Color::Blue());
}

TEST_F(Renderers, AMaterialInstanceIsTheRenderersOwnCopyMadeOnce) {
    first.SetSharedMaterial(skin);
    second.SetSharedMaterial(skin);
    // The first call copies skin and puts the copy into the slot of first; later calls return that
    // copy. So first.SharedMaterial() reads _Arc2 as 0.25 below, while skin lacks the property and
    // second still holds skin.
    const std::shared_ptr<Material> own = first.MaterialInstance();
    EXPECT_EQ(first.MaterialInstance(), own);
    own->SetFloat("_Arc2", 0.25f);
    EXPECT_FLOAT_EQ(first.SharedMaterial()->GetFloat("_Arc2"), 0.25f);
    EXPECT_FALSE(skin->HasFloat("_Arc2"));
    EXPECT_EQ(own->Name(), "Skin (Instance)");
    EXPECT_EQ(second.SharedMaterial(), skin);
}

TEST_F(Renderers, SlotsAreReplacedOneByOne) {
    const auto deck = Material::Create("Deck");
    first.SetMaterials({deck, deck, deck});
    first.SetMaterialAt(2, skin);
    EXPECT_EQ(first.MaterialAt(0), deck);
    EXPECT_EQ(first.MaterialAt(2), skin);
    // Three materials make slots 0 to 2. Index 3 throws; it does not add a slot.
    EXPECT_THROW(first.SetMaterialAt(3, skin), std::logic_error);
}

TEST_F(Renderers, ARendererIsHiddenWhileItsObjectIsInactiveOrItIsDisabled) {
    GameObject& parent = GameObject::Create("parent");
    first.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_TRUE(first.IsVisible());
    parent.SetActive(false);
    EXPECT_FALSE(first.IsVisible());
    // The parent comes back first, so that only the renderer's own flag can be what hides it in
    // the last check.
    parent.SetActive(true);
    first.SetEnabled(false);
    EXPECT_FALSE(first.IsVisible());
}

TEST(Materials, TheMainColourIsTheColourPropertyAndUnsetPropertiesReadAsZero) {
    Material material("Water");
    // Written by property name and read back through GetColor() without one, which shows that both
    // reach the same value.
    material.SetColor(Material::kColorProperty, Color::Green());
    EXPECT_EQ(material.GetColor(), Color::Green());
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Clear());
    material.SetMainTextureOffset({-0.5f, 0.0f});
    // A copy takes the texture offset along with it.
    EXPECT_EQ(material.Instance()->MainTextureOffset(), Engine::Vector2(-0.5f, 0.0f));
}

TEST(MeshFilters, SwappingTheMeshChangesTheShape) {
    Engine::Application app;
    auto& filter = GameObject::Create("tile").AddComponent<Engine::MeshFilter>();
    filter.SetMesh(Engine::Mesh::Create("RaftTile", Engine::Vector3(0.0f), {2.0f, 0.2f, 2.0f}));
    EXPECT_EQ(filter.GetMesh()->Name(), "RaftTile");
    EXPECT_EQ(filter.GetMesh()->BoundsSize(), Engine::Vector3(2.0f, 0.2f, 2.0f));
}

TEST(LineRenderers, PointsInLocalSpaceFollowTheObject) {
    Engine::Application app;
    auto& line = GameObject::Create("beam").AddComponent<Engine::LineRenderer>();
    line.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    // This makes points 0 to 2, which start at zero. Point 2 is not set afterwards and still reads
    // as zero at the end, and index 3 throws.
    line.SetPositionCount(3);
    line.SetPosition(1, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(line.WorldPosition(1), Engine::Vector3(0.0f, 1.0f, 0.0f));
    // The switch does not convert the stored point, it only changes how it is read: (0, 1, 0) was
    // already a world position before, and now the object's x = 10 is added to it.
    line.SetUseWorldSpace(false);
    EXPECT_EQ(line.WorldPosition(1), Engine::Vector3(10.0f, 1.0f, 0.0f));
    EXPECT_EQ(line.GetPosition(2), Engine::Vector3(0.0f));
    EXPECT_THROW(line.GetPosition(3), std::logic_error);
}

}  // namespace
