#pragma once
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// A view into the world from its object's transform: +Z forward, +Y up. Converts between world
// points, viewport points ((0, 0) bottom left to (1, 1) top right) and screen points (pixels of the
// screen it renders to, (0, 0) bottom left). A point's z is its distance in front of the camera
// along the view direction, in world units, for every conversion.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera, in the order they were enabled, whose object is tagged "MainCamera";
    // null when there is none.
    static Camera* Main();
    // Every enabled camera in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    ~Camera() override;

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Vertical, in degrees; kept within (0, 179].
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    // Half the view's height in world units, for orthographic projection.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    // Sets both clip planes; the near one must lie in front of the camera and before the far one.
    void SetClipPlanes(float nearDistance, float farDistance);

    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }
    // Both must be positive.
    void SetPixelSize(int width, int height);
    float Aspect() const { return static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight); }
    // Cameras draw from the lowest depth up.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point: away from the eye in perspective, straight ahead in
    // orthographic projection.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(Vector2(screen)); }
    Ray ViewportPointToRay(Vector2 viewport) const;

    // For the renderer, in OpenGL conventions: the view matrix maps world space to an eye space
    // that looks down -Z; the projection maps that to clip space with depth in [-1, 1].
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at one unit of distance (perspective) or in total (ortho).
    Vector2 HalfExtent() const;
    void Unlist();

    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    int _pixelWidth = 1080;
    int _pixelHeight = 1920;
    float _depth = 0.0f;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace Engine
