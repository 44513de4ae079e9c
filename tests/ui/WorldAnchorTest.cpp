// A widget held over a point of the 3D world.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldAnchor.h"
#include "tests/ui/UiFixture.h"

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// A camera at the origin looking along +z, a target in front of it and a plate with an image
// anchored half a unit over the target.
class WorldAnchorTest : public testing::Test, protected Tests::UiFixture {
protected:
    WorldAnchorTest() {
        GameObject& eye = GameObject::Create("Camera");
        eye.SetTag(Engine::Camera::kMainCameraTag);
        camera = &eye.AddComponent<Engine::Camera>();
        plate = &Widget("Plate", {0.0f, 0.0f}, {100.0f, 50.0f});
        image = &plate->AddComponent<Engine::Image>();
        anchor = &plate->AddComponent<Engine::WorldAnchor>();
    }
    Vector2 Over(Vector3 point) const { return Vector2(camera->WorldToScreenPoint(point + kOffset)); }
    Vector2 PlateAt() const { return Vector2(plate->GetTransform().Position()); }
    // Within a thousandth of a pixel: the canvas's scale rounds the position a little.
    static bool Near(Vector2 a, Vector2 b) { return glm::distance(a, b) < 0.001f; }
    void Frame() { app.RunFrames(1); }

    static inline const Vector3 kOffset{0.0f, 0.5f, 0.0f};
    GameObject& target = GameObject::Create("Target");
    Engine::Camera* camera = nullptr;
    GameObject* plate = nullptr;
    Engine::Image* image = nullptr;
    Engine::WorldAnchor* anchor = nullptr;
};

TEST_F(WorldAnchorTest, ThePlateStandsWhereTheCameraSeesItsTargetFromTheMomentItIsSetAndFollowsIt) {
    target.GetTransform().SetPosition({1.0f, 0.0f, 10.0f});
    anchor->SetTarget(&target, kOffset);
    EXPECT_TRUE(Near(PlateAt(), Over({1.0f, 0.0f, 10.0f}))) << "placed before its first frame";
    target.GetTransform().SetPosition({-2.0f, 1.0f, 8.0f});
    Frame();
    EXPECT_TRUE(Near(PlateAt(), Over({-2.0f, 1.0f, 8.0f})));
    EXPECT_FALSE(Near(PlateAt(), Over({1.0f, 0.0f, 10.0f})));
}

TEST_F(WorldAnchorTest, BehindTheCameraThePlateHidesAndInFrontAgainItShows) {
    anchor->SetTarget(&target, kOffset);
    target.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    Frame();
    EXPECT_FALSE(anchor->InFront());
    EXPECT_FALSE(image->Enabled());
    target.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    Frame();
    EXPECT_TRUE(anchor->InFront());
    EXPECT_TRUE(image->Enabled());
}

TEST_F(WorldAnchorTest, APlateWhoseTargetIsDestroyedGoesWithIt) {
    anchor->SetTarget(&target, kOffset);
    const Engine::Ref<GameObject> held(plate);
    Engine::Object::Destroy(&target);
    Frame();
    Frame();
    EXPECT_FALSE(held);
}

}  // namespace
