/*
 * Scripted scenes check how camera target groups, virtual cameras and the brain on the real camera
 * decide what the view shows. Group tests ask the group directly for its centre and radius, while
 * rig tests set up virtual cameras, run frames, then read the position the brain wrote to the main
 * camera's object. Liveness follows priority and enabling order, so the order in which cameras are
 * made is part of each case. Positions are read only after frames have run, and blends and timed
 * routines are sampled just before and after their end.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "tests/support/VectorExpect.h"

using Engine::Application;
using Engine::CameraBrain;
using Engine::CameraTargetGroup;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Engine::VirtualCamera;

namespace {

// This file's tolerance for positions.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // The qualified name reaches the shared helper; an unqualified call would find this function
    // first and recurse.
    Tests::ExpectNear(actual, expected, tolerance);
}

Transform& Point(const char* name, Vector3 position) {
    Transform& transform = GameObject::Create(name).GetTransform();
    transform.SetPosition(position);
    return transform;
}

class TargetGroups : public testing::Test {
protected:
    // Members initialise in declaration order, so the application exists before the group's object
    // is created.
    Application app;
    CameraTargetGroup& group = GameObject::Create("Group").AddComponent<CameraTargetGroup>();
};

TEST_F(TargetGroups, MembersAreFoundAddedOnceAndRemoved) {
    Transform& a = Point("a", Vector3(0.0f));
    Transform& b = Point("b", Vector3(1.0f));
    group.AddMember(a, 1.0f, 2.0f);
    group.AddMember(b, 1.0f, 2.0f);
    // The second add of a overwrites its entry at index 0 (weight 1 to 0.5, radius 2 to 3), so the
    // count stays 2 and b keeps index 1.
    group.AddMember(a, 0.5f, 3.0f);
    EXPECT_EQ(group.MemberCount(), 2);
    EXPECT_EQ(group.FindMember(b), 1);
    EXPECT_FLOAT_EQ(group.GetMember(0).weight, 0.5f) << "adding again updates the member";
    EXPECT_FLOAT_EQ(group.GetMember(0).radius, 3.0f);

    // Removing a closes the gap, so b moves from index 1 to 0. An index kept across a removal is
    // therefore stale, and -1 means not a member.
    EXPECT_TRUE(group.RemoveMember(a));
    EXPECT_FALSE(group.RemoveMember(a));
    EXPECT_EQ(group.FindMember(a), -1);
    EXPECT_EQ(group.FindMember(b), 0);
}

TEST_F(TargetGroups, TheCentreIsTheMiddleOfTheBoxAroundTheMembersSpheres) {
    group.AddMember(Point("a", {0.0f, 0.0f, 0.0f}), 1.0f, 1.0f);
    group.AddMember(Point("b", {10.0f, 0.0f, 0.0f}), 1.0f, 3.0f);
    // Box from x = -1 to x = 13.
    ExpectNear(group.Center(), {6.0f, 0.0f, 0.0f});
    // The box is 14 wide, and the radius is half of that.
    EXPECT_NEAR(group.Radius(), 7.0f, 1e-4f);
    // The average takes the members' positions without their radii: (0 + 10) / 2 = 5, where the
    // box gave 6.
    group.SetMode(CameraTargetGroup::PositionMode::GroupAverage);
    ExpectNear(group.Center(), {5.0f, 0.0f, 0.0f});
}

TEST_F(TargetGroups, ALightMemberIsDrawnTowardsTheOthersAndAWeightlessOneIsIgnored) {
    group.AddMember(Point("a", {0.0f, 0.0f, 0.0f}), 1.0f, 0.0f);
    group.AddMember(Point("b", {10.0f, 0.0f, 0.0f}), 0.0f, 0.0f);
    ExpectNear(group.Center(), {0.0f, 0.0f, 0.0f});

    // GetMember hands out the stored member, so writing to its weight changes the next centre with
    // no further call.
    group.GetMember(1).weight = 1.0f;
    ExpectNear(group.Center(), {5.0f, 0.0f, 0.0f});
    // The weighted average is (0 * 1 + 10 * 0.5) / 1.5 = 3.33. That puts b at 6.67, while a at
    // full weight stays at 0, and the middle of the two is 3.33.
    group.GetMember(1).weight = 0.5f;
    // Average x = 10/3; b is drawn half way from there to 10.
    ExpectNear(group.Center(), {(0.0f + (10.0f / 3.0f + 10.0f) * 0.5f) * 0.5f, 0.0f, 0.0f});
}

TEST_F(TargetGroups, DestroyedMembersNoLongerCountAndAnEmptyGroupSitsAtItsOwnPosition) {
    group.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    Transform& a = Point("a", {4.0f, 0.0f, 0.0f});
    group.AddMember(a, 1.0f, 1.0f);
    Engine::Object::Destroy(&a.GetGameObject());
    app.RunFrames(1);
    // The group already counts as empty while RemoveDeadMembers has yet to be called, so dead
    // entries are skipped when the group is read and that call only clears them from the list.
    EXPECT_TRUE(group.IsEmpty());
    ExpectNear(group.Center(), {1.0f, 2.0f, 3.0f});
    EXPECT_FLOAT_EQ(group.Radius(), 0.0f);
    group.RemoveDeadMembers();
    EXPECT_EQ(group.MemberCount(), 0);
}

class Rig : public testing::Test {
protected:
    VirtualCamera& MakeVirtual(const char* name, int priority) {
        VirtualCamera& made = GameObject::Create(name).AddComponent<VirtualCamera>();
        made.SetPriority(priority);
        return made;
    }

    // Order matters here too: the application comes first, then the object, then the camera and
    // the brain that drives it, both on that one object.
    Application app;
    GameObject& cameraObject = GameObject::Create("Main Camera");
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    CameraBrain& brain = cameraObject.AddComponent<CameraBrain>();
};

TEST_F(Rig, TheHighestPriorityIsLiveAndATieGoesToTheOneEnabledLast) {
    VirtualCamera& low = MakeVirtual("low", 5);
    VirtualCamera& high = MakeVirtual("high", 10);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &high);
    // With equal priorities of 10 the later one wins, so merely creating this camera takes the
    // view from high.
    VirtualCamera& tie = MakeVirtual("tie", 10);
    EXPECT_TRUE(tie.IsLive());

    high.SetEnabled(false);
    high.SetEnabled(true);
    EXPECT_TRUE(high.IsLive()) << "enabled again, it is the most recent";
    // An inactive object and a disabled component both take a camera out of the choice, which
    // leaves low at priority 5.
    high.GetGameObject().SetActive(false);
    tie.SetEnabled(false);
    EXPECT_TRUE(low.IsLive());
}

TEST_F(Rig, TheBrainPutsTheCameraAtTheFollowTargetPlusOffsetLookingAtTheLookAtTarget) {
    VirtualCamera& follow = MakeVirtual("follow", 10);
    Transform& ship = Point("ship", {10.0f, 0.0f, 20.0f});
    follow.SetFollow(&ship);
    follow.SetLookAt(&ship);
    // The expected position is (10, 0, 20) + (0, 10, -10) = (10, 10, 10). From there the ship lies
    // along (0, -10, 10), hence the forward direction checked below.
    follow.SetFollowOffset({0.0f, 10.0f, -10.0f});
    follow.SetFieldOfView(40.0f);
    app.RunFrames(1);
    ExpectNear(cameraObject.GetTransform().Position(), {10.0f, 10.0f, 10.0f});
    ExpectNear(cameraObject.GetTransform().Forward(), Engine::Mathf::Normalized({0.0f, -1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 40.0f);

    // One frame is enough to catch up with the jump, so following has no lag with these settings.
    ship.SetPosition({0.0f, 0.0f, 0.0f});
    app.RunFrames(1);
    ExpectNear(cameraObject.GetTransform().Position(), {0.0f, 10.0f, -10.0f});
}

TEST_F(Rig, FollowingATargetGroupFollowsItsCentre) {
    VirtualCamera& follow = MakeVirtual("follow", 10);
    auto& group = GameObject::Create("group").AddComponent<CameraTargetGroup>();
    group.AddMember(Point("a", {0.0f, 0.0f, 0.0f}), 1.0f, 1.0f);
    group.AddMember(Point("b", {4.0f, 0.0f, 0.0f}), 1.0f, 1.0f);
    // The target is handed over as a plain transform, yet x must come out as the group's centre,
    // the middle of -1 to 5. The -10 in z is the follow offset of a camera on which none was set.
    follow.SetFollow(&group.GetTransform());
    app.RunFrames(1);
    ExpectNear(cameraObject.GetTransform().Position(), {2.0f, 0.0f, -10.0f});
}

TEST_F(Rig, ABlendEasesFromTheOldFramingToTheNewOverTheBlendTime) {
    VirtualCamera& first = MakeVirtual("first", 10);
    first.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    app.RunFrames(1);
    // The first camera is already live when the blend time is set, so the only blend measured is
    // the one started by the second camera.
    brain.SetBlendTime(1.0f);
    VirtualCamera& second = MakeVirtual("second", 20);
    second.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});

    app.RunSeconds(0.5);
    EXPECT_TRUE(brain.IsBlending());
    // Half way through one second the camera should be near x = 5; the wide tolerance leaves room
    // for whole frames.
    EXPECT_NEAR(cameraObject.GetTransform().Position().x, 5.0f, 0.6f);
    // This brings the total to 1.1 s, past the blend time.
    app.RunSeconds(0.6);
    EXPECT_FALSE(brain.IsBlending());
    ExpectNear(cameraObject.GetTransform().Position(), {10.0f, 0.0f, 0.0f});
}

// Raises a camera above the live one for a while, as a cut-scene does, then hands the view back.
class ShowFor : public Engine::Component {
public:
    // Both cameras must outlive the wait, as the routine keeps only pointers. With previous at 10,
    // shown goes to 11 and later to 11 - 10 + 1 = 2, not back to its earlier value. The view
    // returns to previous as long as its priority is above 2.
    static Engine::Routine Show(VirtualCamera* shown, VirtualCamera* previous) {
        shown->SetPriority(previous->Priority() + 1);
        co_await Engine::WaitForSeconds{3.0f};
        shown->SetPriority(shown->Priority() - previous->Priority() + 1);
    }
};

TEST_F(Rig, ACameraRaisedAboveTheLiveOneTakesOverUntilItIsLoweredAgain) {
    VirtualCamera& player = MakeVirtual("player", 10);
    VirtualCamera& boss = MakeVirtual("boss", 0);
    boss.GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
    app.RunFrames(1);
    auto& runner = GameObject::Create("runner").AddComponent<ShowFor>();
    runner.StartRoutine(ShowFor::Show(&boss, &player));
    // The checks straddle the routine's three seconds: 2.9 s is just before the hand-over and 3.1
    // s just after it.
    app.RunSeconds(2.9);
    EXPECT_TRUE(boss.IsLive());
    ExpectNear(cameraObject.GetTransform().Position(), {0.0f, 50.0f, 0.0f});
    app.RunSeconds(0.2);
    EXPECT_TRUE(player.IsLive());
    EXPECT_EQ(boss.Priority(), 2);
}

}  // namespace
