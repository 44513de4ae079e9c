// Presses on 3D objects: the pointer's ray from the camera into the physics scene.
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/input/PointerRaycaster.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiFixture.h"

using Engine::GameObject;
using Engine::InputInjector;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Writes down what reaches its object: d(own), m(ove), u(p over), o(ut: up elsewhere).
class Recorder : public Engine::Component, public Engine::IWorldPointerHandler {
public:
    void OnWorldPointerDown(const Engine::WorldPointerEvent&) override { calls += 'd'; }
    void OnWorldPointerDrag(const Engine::WorldPointerEvent&) override { calls += 'm'; }
    void OnWorldPointerUp(const Engine::WorldPointerEvent& event) override {
        // The object that was pressed hears the release in either case; the flag tells whether the
        // pointer was still over it.
        calls += event.releasedOver ? 'u' : 'o';
    }

    // One letter for each call in order of arrival, so a single comparison catches missing, extra
    // and misplaced calls.
    std::string calls;
};

constexpr int kPressable = 10;
constexpr int kOther = 5;

// A camera ten units before the origin looking along +z, a box on the pressable layer at the
// origin and one on another layer beside it; the raycaster sees the pressable layer only.
class PointerRaycasterTest : public testing::Test, protected Tests::UiFixture {
protected:
    // The UI fixture is a base class and so is complete before this body creates any objects.
    PointerRaycasterTest() {
        GameObject& eye = GameObject::Create("Camera");
        eye.SetTag(Engine::Camera::kMainCameraTag);
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.AddComponent<Engine::Camera>();
        // The mask holds one bit per layer. With only bit 10 set, the box on layer 5 is left out.
        eye.AddComponent<Engine::PointerRaycaster>().SetLayerMask(1u << kPressable);
        GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        pressable = Box("Pressable", {0.0f, 0.0f, 0.0f}, kPressable);
        // The boxes are 2 wide: the first spans x from -1 to 1 and this one from 2 to 4, so a
        // point on one is not on the other.
        other = Box("Other", {3.0f, 0.0f, 0.0f}, kOther);
    }
    Recorder* Box(const char* name, Vector3 at, int layer) {
        GameObject& box = GameObject::Create(name);
        box.SetLayer(layer);
        box.GetTransform().SetPosition(at);
        // The collider gives the ray something to hit, and the recorder on the same object
        // receives the calls.
        box.AddComponent<Engine::BoxCollider>().SetSize(Vector3(2.0f));
        return &box.AddComponent<Recorder>();
    }
    Vector2 On(const Recorder& target) const {
        // Projects the object's centre to the screen and drops the depth, so a press there sends
        // the ray back through the middle of the box, without fixed pixel numbers in the tests.
        return Vector2(camera->WorldToScreenPoint(target.GetTransform().Position()));
    }
    void Frame() { app.RunFrames(1); }

    Engine::Camera* camera = nullptr;
    Recorder* pressable = nullptr;
    Recorder* other = nullptr;
};

TEST_F(PointerRaycasterTest, APressOnTheColliderGoesDownMovesAndComesUpOverIt) {
    InputInjector::BeginTouch(0, On(*pressable));
    Frame();
    // Three pixels are enough to be passed on as a drag and too few to leave the box.
    InputInjector::MoveTouch(0, On(*pressable) + Vector2(3.0f, 0.0f));
    Frame();
    InputInjector::EndTouch(0);
    Frame();
    EXPECT_EQ(pressable->calls, "dmu");
}

TEST_F(PointerRaycasterTest, ReleasedAwayFromTheColliderItStillHearsTheReleaseButNotOverIt) {
    InputInjector::BeginTouch(0, On(*pressable));
    Frame();
    // This point is close to the screen's corner, where the ray misses the box. The drag is still
    // recorded because moves go to the object that took the press, not to what lies under the
    // pointer now.
    InputInjector::MoveTouch(0, {5.0f, 5.0f});
    Frame();
    InputInjector::EndTouch(0);
    Frame();
    EXPECT_EQ(pressable->calls, "dmo");
}

TEST_F(PointerRaycasterTest, CollidersOffTheRaycastersLayersHearNothing) {
    InputInjector::Tap(On(*other));
    Frame();
    // A tap needs two frames, the first for the press and the second for the release.
    Frame();
    EXPECT_EQ(other->calls, "");
    EXPECT_EQ(pressable->calls, "");
}

TEST_F(PointerRaycasterTest, AWidgetOverTheColliderTakesThePressForAsLongAsItIsHeld) {
    const Vector2 at = On(*pressable);
    // Moving the corner back by half the size centres the cover on the box, so the press lands on
    // both.
    GameObject& cover = Widget("Cover", at - Vector2(50.0f), Vector2(100.0f));
    cover.AddComponent<Engine::Image>();
    InputInjector::BeginTouch(0, at);
    Frame();
    // From here on nothing covers the box, and the move and the release happen right over it. It
    // must still hear nothing, since the owner of a press is settled when the finger goes down.
    cover.SetActive(false);
    InputInjector::MoveTouch(0, at + Vector2(2.0f, 0.0f));
    Frame();
    InputInjector::EndTouch(0);
    Frame();
    EXPECT_EQ(pressable->calls, "") << "the widget went away, the press stays the UI's";
    InputInjector::Tap(at);
    Frame();
    Frame();
    // The new press finds no widget in the way and reaches the box. A tap does not move, so there
    // is no m between down and up.
    EXPECT_EQ(pressable->calls, "du");
}

}  // namespace
