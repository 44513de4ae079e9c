/*
 * Checks a camera's conversions between world, viewport and screen points against hand-worked
 * values, against their own inverses and against the renderer's matrices. In each of these spaces
 * z carries the distance in front of the camera, which is what lets a flat point be turned back
 * into a world point. Most conversion tests run once in perspective and once in orthographic mode,
 * on a camera that is moved and turned on all three axes. The last tests cover the choice of the
 * main camera and the refusal of bad settings.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "tests/support/VectorExpect.h"

using Engine::Application;
using Engine::Camera;
using Engine::GameObject;
using Engine::Mathf;
using Engine::Vector3;
using Engine::Vector4;

namespace {

// This file's tolerance for positions.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    // Qualified so that the shared helper is called and not this function again.
    Tests::ExpectNear(actual, expected, tolerance);
}

class Cameras : public testing::Test {
protected:
    // The offset and the three unequal angles make a conversion that skips part of the view
    // transform give a wrong point. Field of view and orthographic size are both set, whichever
    // mode is in use. Each call adds another camera to the scene, and earlier ones stay.
    Camera& MakeCamera(bool orthographic) {
        GameObject& object = GameObject::Create("Camera");
        object.GetTransform().SetPosition({3.0f, 12.0f, -8.0f});
        object.GetTransform().SetEulerAngles({35.0f, 20.0f, 5.0f});
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        camera.SetFieldOfView(50.0f);
        camera.SetOrthographicSize(7.0f);
        return camera;
    }

    Application app;
};

TEST_F(Cameras, AtTheOriginLookingAlongZTheCentreAndTopEdgeAreWhereTheFieldOfViewPutsThem) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    // A camera fresh from AddComponent sees 60 degrees from bottom to top, so 30 above the axis:
    // at distance 10 the top edge is at 10 * tan(30°) = 5.77.
    const float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    ExpectNear(camera.WorldToViewportPoint({0.0f, 0.0f, 10.0f}), {0.5f, 0.5f, 10.0f});
    ExpectNear(camera.WorldToViewportPoint({0.0f, top, 10.0f}), {0.5f, 1.0f, 10.0f});
    // Screen y counts up from the bottom edge, so the lowest visible point lands at 0, and x = 540
    // is the middle of a view 1080 wide.
    ExpectNear(camera.WorldToScreenPoint({0.0f, -top, 10.0f}), {540.0f, 0.0f, 10.0f});
    // Half the width is half the height times the aspect, 5.77 * 1080 / 1920 = 3.25, which lands
    // on the right edge at mid height, 960.
    ExpectNear(camera.WorldToScreenPoint({top * 1080.0f / 1920.0f, 0.0f, 10.0f}), {1080.0f, 960.0f, 10.0f});
}

TEST_F(Cameras, AnOrthographicViewSpansTwiceItsSizeWhateverTheDistance) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(4.0f);
    // The size is half the visible height, so y = 4 is the top edge at distance 1 and still at
    // distance 100.
    ExpectNear(camera.WorldToViewportPoint({0.0f, 4.0f, 1.0f}), {0.5f, 1.0f, 1.0f});
    ExpectNear(camera.WorldToViewportPoint({0.0f, 4.0f, 100.0f}), {0.5f, 1.0f, 100.0f});
}

TEST_F(Cameras, WorldViewportAndScreenPointsConvertBackAndForth) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const Camera& camera = MakeCamera(orthographic);
        for (const Vector3 world :
             {Vector3(0.0f), Vector3(5.0f, -2.0f, 9.0f), Vector3(-30.0f, 4.0f, 60.0f)}) {
            // The viewport point keeps its depth in z; without it the way back could give only a
            // line, not a point.
            ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world);
            ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
        }
        // The same trip from the other end: a pixel at depth 25 goes to the world and back.
        const Vector3 screen(100.0f, 1500.0f, 25.0f);
        ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen);
        ExpectNear(camera.ViewportToScreenPoint(camera.ScreenToViewportPoint(screen)), screen);
    }
}

TEST_F(Cameras, AScreenPointsRayStartsOnTheNearPlaneAndPassesThroughTheWorldPointsBehindIt) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const Camera& camera = MakeCamera(orthographic);
        const Vector3 world(4.0f, 1.0f, 20.0f);
        const Vector3 screen = camera.WorldToScreenPoint(world);
        const Engine::Ray ray = camera.ScreenPointToRay(screen);
        // Depth is measured along the view axis, so the origin of a slanted perspective ray also
        // reads exactly the near distance.
        EXPECT_NEAR(camera.WorldToViewportPoint(ray.Origin()).z, camera.NearClipPlane(), 1e-4f);
        EXPECT_NEAR(glm::length(ray.Direction()), 1.0f, 1e-5f);
        // The dot product is the distance along the ray only because the direction has length 1,
        // as checked just above.
        const float along = Mathf::Dot(world - ray.Origin(), ray.Direction());
        ExpectNear(ray.GetPoint(along), world);
    }
}

TEST_F(Cameras, TheRendererMatricesProjectPointsWhereTheConversionsDo) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const Camera& camera = MakeCamera(orthographic);
        const Vector3 world(2.0f, 3.0f, 15.0f);
        // The product applies right to left: world to view, then view to clip space.
        const Vector4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vector4(world, 1.0f);
        const Vector3 viewport = camera.WorldToViewportPoint(world);
        // Dividing by w gives -1 to 1 across the view, and halving plus 0.5 maps that to the
        // viewport's 0 to 1: -1 becomes 0 and 0 becomes 0.5.
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
        EXPECT_GT(clip.z / clip.w, -1.0f) << "in front of the near plane";
    }
}

TEST_F(Cameras, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& untagged = GameObject::Create("Untagged");
    // This camera is made first and enabled, so a choice that ignored the tag would return it.
    untagged.AddComponent<Camera>();
    GameObject& first = GameObject::Create("First");
    first.SetTag(Camera::kMainCameraTag);
    Camera& main = first.AddComponent<Camera>();
    GameObject& second = GameObject::Create("Second");
    second.SetTag(Camera::kMainCameraTag);
    Camera& other = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &main);

    // Deactivating the object is enough to pass the role on; the camera component itself is not
    // touched.
    first.SetActive(false);
    EXPECT_EQ(Camera::Main(), &other);
    // Once second is gone, the inactive first and the untagged camera remain, and neither
    // qualifies.
    Engine::Object::Destroy(&second);
    app.RunFrames(1);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Cameras, BadScreenSizesAndClipPlanesAreRefused) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    EXPECT_THROW(camera.SetPixelSize(0, 100), std::logic_error);
    // The first plane would lie beyond the second, leaving no depth range to draw.
    EXPECT_THROW(camera.SetClipPlanes(5.0f, 1.0f), std::logic_error);
    // A valid size is still taken after the refused one, and the aspect is width over height,
    // about 1.78.
    camera.SetPixelSize(1920, 1080);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1920.0f / 1080.0f);
}

}  // namespace
