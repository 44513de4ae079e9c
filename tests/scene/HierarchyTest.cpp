/*
 * Checks positions in a tree of objects, the rules for moving objects within it, lookups by tag,
 * name and type, and building from templates. The tests read their results straight after each
 * call without running a frame, since reparenting and activation take effect at once. Probe
 * components write their callbacks to the journal, which shows when an object awakens or is
 * switched on or off.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "tests/support/Probe.h"

using namespace Engine;

namespace {

constexpr float kTolerance = 1e-4f;

bool Near(Vector3 a, Vector3 b) {
    // Compares axis by axis, so each coordinate must be within the tolerance. Rotations leave
    // small rounding errors that an exact comparison would reject.
    return glm::all(glm::epsilonEqual(a, b, kTolerance));
}

class Hierarchy : public testing::Test {
protected:
    // Declared before the application, which outlives it: objects still log while it closes.
    std::vector<std::string> journal;
    Application app;
};

TEST_F(Hierarchy, WorldPositionFollowsTheParentsPositionRotationAndScale) {
    Transform& ship = GameObject::Create("ship").GetTransform();
    ship.SetPosition({10.0f, 0.0f, 0.0f});
    ship.SetEulerAngles({0.0f, 90.0f, 0.0f});
    ship.SetLocalScale(Vector3(2.0f));
    Transform& raft = GameObject::Create("raft", &ship).GetTransform();
    raft.SetLocalPosition({0.0f, 0.0f, 1.0f});

    // Scale comes first, then rotation, then position: local z = 1 doubles to 2, the turn of 90
    // degrees about y lays it along +x, and 10 is added to give 12.
    EXPECT_TRUE(Near(raft.Position(), {12.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(raft.Forward(), {1.0f, 0.0f, 0.0f}));
    raft.SetPosition({10.0f, 0.0f, 4.0f});
    // The same path backwards: the raft is 4 along world z from the ship, which is -4 along the
    // ship's own x once the turn is undone, and half of that after the scale of 2.
    EXPECT_TRUE(Near(raft.LocalPosition(), {-2.0f, 0.0f, 0.0f}));
    // With position, rotation and scale all in play, the way back must undo them in reverse order
    // to return the same point.
    EXPECT_TRUE(
        Near(ship.InverseTransformPoint(ship.TransformPoint({1.0f, 2.0f, 3.0f})), {1.0f, 2.0f, 3.0f}));
}

TEST_F(Hierarchy, SetParentKeepsTheWorldTransformUnlessToldOtherwise) {
    Transform& ship = GameObject::Create("ship").GetTransform();
    ship.SetPosition({4.0f, 0.0f, 4.0f});
    ship.SetEulerAngles({0.0f, 45.0f, 0.0f});
    Transform& loose = GameObject::Create("loose").GetTransform();
    loose.SetPosition({6.0f, 0.0f, 4.0f});

    // The world position and rotation stay, so the local ones have to be worked out anew against
    // the ship's place and its turn of 45 degrees.
    loose.SetParent(&ship);
    EXPECT_EQ(loose.Parent(), &ship);
    EXPECT_TRUE(Near(loose.Position(), {6.0f, 0.0f, 4.0f}));
    EXPECT_TRUE(Near(loose.Forward(), {0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Near(loose.LocalPosition(), ship.InverseTransformPoint({6.0f, 0.0f, 4.0f})));

    Transform& other = GameObject::Create("other").GetTransform();
    other.SetLocalPosition({1.0f, 0.0f, 0.0f});
    // With false the local values are kept as they are, and the object moves in the world instead.
    other.SetParent(&ship, false);
    EXPECT_TRUE(Near(other.LocalPosition(), {1.0f, 0.0f, 0.0f}));
    loose.SetParent(nullptr);
    EXPECT_TRUE(Near(loose.Position(), {6.0f, 0.0f, 4.0f}));
    EXPECT_EQ(loose.Parent(), nullptr);
}

TEST_F(Hierarchy, ChildrenKeepCreationOrderAndAReparentedChildGoesLast) {
    Transform& root = GameObject::Create("root").GetTransform();
    Transform& a = GameObject::Create("a", &root).GetTransform();
    GameObject::Create("b", &root);
    GameObject::Create("c", &root);
    // Leaving gives up the first place. On its return a is added after b and c, even though it is
    // the oldest.
    a.SetParent(nullptr);
    a.SetParent(&root);
    ASSERT_EQ(root.ChildCount(), 3);
    EXPECT_EQ(root.GetChild(0).GetGameObject().Name(), "b");
    EXPECT_EQ(root.GetChild(1).GetGameObject().Name(), "c");
    EXPECT_EQ(root.GetChild(2).GetGameObject().Name(), "a");
    EXPECT_EQ(root.Find("c"), &root.GetChild(1));
}

TEST_F(Hierarchy, AnObjectCannotBecomeItsOwnDescendant) {
    Transform& root = GameObject::Create("root").GetTransform();
    Transform& child = GameObject::Create("child", &root).GetTransform();
    // Either call would close a loop, and a walk up the parents would then never reach a root.
    EXPECT_THROW(root.SetParent(&child), std::logic_error);
    EXPECT_THROW(root.SetParent(&root), std::logic_error);
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    Transform& off = GameObject::Create("off").GetTransform();
    off.GetGameObject().SetActive(false);
    GameObject& unit = GameObject::Create("unit");
    unit.AddComponent<Tests::Probe>(journal, "u");
    unit.GetTransform().SetParent(&off);
    EXPECT_FALSE(unit.ActiveInHierarchy());
    unit.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(unit.ActiveInHierarchy());
    // Awake runs once, when the probe is added to the still active unit. Each move then adds a
    // single entry, although SetActive was not called on unit itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"u.Awake", "u.OnEnable", "u.OnDisable", "u.OnEnable"}));
}

TEST_F(Hierarchy, LookupsByTagNameAndTypeSeeOnlyActiveObjectsUnlessAsked) {
    GameObject& ship = GameObject::Create("Player");
    GameObject& raft = GameObject::Create("raft", &ship.GetTransform());
    raft.SetTag("Raft");
    raft.SetLayer(8);
    auto& probe = raft.AddComponent<Tests::Probe>(journal, "r");
    GameObject& hidden = GameObject::Create("hidden", &ship.GetTransform());
    hidden.SetTag("Raft");
    hidden.AddComponent<Tests::Probe>(journal, "h");
    // Switched off only after its probe was added and had awakened, so the lookups below leave it
    // out for being inactive and not for never having run.
    hidden.SetActive(false);

    // Two objects carry this tag, so the result shows that the inactive one is passed over.
    EXPECT_EQ(GameObject::FindWithTag("Raft"), &raft);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Raft").size(), 1u);
    EXPECT_EQ(GameObject::Find("Player"), &ship);
    EXPECT_EQ(GameObject::FindObjectOfType<Tests::Probe>(), &probe);
    EXPECT_EQ(GameObject::FindObjectsOfType<Tests::Probe>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Tests::Probe>(true).size(), 2u);
    EXPECT_EQ(ship.GetComponentsInChildren<Tests::Probe>(true).size(), 2u);
    // The search upwards begins at the probe's own object, so it finds the probe itself.
    EXPECT_EQ(probe.GetComponentInParent<Tests::Probe>(), &probe);
    EXPECT_EQ(raft.Layer(), 8);
    EXPECT_THROW(raft.SetLayer(32), std::logic_error);
}

TEST_F(Hierarchy, ATemplateBuildsAFreshTreeThatAwakensOnlyOncePlaced) {
    // A start value that neither placement uses, so that an Awake that never ran cannot pass for a
    // correct one.
    Vector3 positionSeenInAwake{-1.0f};
    // Records where its object stands when Awake runs, which tells whether the tree was placed
    // before it was awakened.
    class Reporter : public Component {
    public:
        explicit Reporter(Vector3& seen) : _seen(seen) {}
        void Awake() override { _seen = GetTransform().Position(); }

    private:
        Vector3& _seen;
    };
    bool calledWhileBuilding = false;
    // The builder captures locals of this test by reference and stays registered until it is
    // removed, so the removal at the end must come before they go out of scope.
    TemplateLibrary::Register("Test/Tile", [&](GameObject& root) {
        const std::size_t before = journal.size();
        root.AddComponent<Reporter>(positionSeenInAwake);
        GameObject::Create("side", &root.GetTransform()).AddComponent<Tests::Probe>(journal, "side");
        // Once true it stays true, so a callback or an active root during the first build is not
        // lost in the second.
        calledWhileBuilding = calledWhileBuilding || journal.size() != before || root.ActiveInHierarchy();
    });

    GameObject& first = GameObject::Instantiate("Test/Tile", {2.0f, 0.0f, 4.0f});
    GameObject& second = GameObject::Instantiate("Test/Tile", {6.0f, 0.0f, 4.0f});
    EXPECT_FALSE(calledWhileBuilding);
    // The second instance overwrote what the first recorded, so x = 6 is expected. Awakening
    // before placement would have left some other position here.
    EXPECT_TRUE(Near(positionSeenInAwake, {6.0f, 0.0f, 4.0f}));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"side.Awake", "side.OnEnable", "side.Awake", "side.OnEnable"}));
    // Each call runs the builder again, so the two trees share no objects.
    EXPECT_NE(&first.GetChild(0), &second.GetChild(0));
    EXPECT_TRUE(Near(first.GetChild(0).GetTransform().Position(), {2.0f, 0.0f, 4.0f}));
    EXPECT_THROW(GameObject::Instantiate("Test/Missing"), std::logic_error);
    TemplateLibrary::Remove("Test/Tile");
}

}  // namespace
