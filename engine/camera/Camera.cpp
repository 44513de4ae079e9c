/*
 * Keeps a process-wide list of enabled cameras and converts points between world, viewport and
 * screen space. The world and viewport conversions rest on HalfExtent, scaled by depth in
 * perspective, and the screen ones add only a scaling by pixel size. The matrices use the same
 * transform and lens values, so what is drawn lines up with what the conversions return.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Points on the camera's own plane have no perspective projection; they are treated as lying a
// hair in front of it, so conversions stay finite.
float SafeDepth(float depth) {
    constexpr float kMinDepth = 1e-6f;
    if (std::fabs(depth) >= kMinDepth) {
        return depth;
    }
    // The sign is kept, so a point just behind the plane stays behind it: -1e-7 becomes -1e-6,
    // while 0 becomes 1e-6.
    return depth < 0.0f ? -kMinDepth : kMinDepth;
}
}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Registry()) {
        if (camera->GetGameObject().CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

// This is the live list itself, so enabling or disabling a camera while looping over it
// invalidates the loop's iterators.
const std::vector<Camera*>& Camera::AllCameras() {
    return Registry();
}

// Keeps a dangling pointer out of the list even if OnDisable never ran. Unlisting twice is
// harmless, as erasing an absent entry does nothing.
Camera::~Camera() {
    Unlist();
}

void Camera::OnEnable() {
    Registry().push_back(this);
}

void Camera::OnDisable() {
    Unlist();
}

void Camera::Unlist() {
    std::erase(Registry(), this);
}

void Camera::SetFieldOfView(float degrees) {
    // The lower bound keeps the tangent in HalfExtent above zero, as WorldToViewportPoint divides
    // by it; the upper one stays clear of 180 degrees, where the tangent of the half angle has no
    // finite value.
    _fieldOfView = std::clamp(degrees, 1e-5f, 179.0f);
}

void Camera::SetClipPlanes(float nearDistance, float farDistance) {
    // Checked before either value is stored, so a refused call leaves both planes as they were.
    if (nearDistance <= 0.0f || farDistance <= nearDistance) {
        throw std::logic_error("Camera: the clip planes need 0 < near < far");
    }
    _near = nearDistance;
    _far = farDistance;
}

void Camera::SetPixelSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::logic_error("Camera: the screen needs a positive width and height");
    }
    _pixelWidth = width;
    _pixelHeight = height;
}

// At 60 degrees and 1080 by 1920 pixels, the half height is tan(30°), about 0.577, and the half
// width 0.577 * 0.5625, about 0.325.
Vector2 Camera::HalfExtent() const {
    const float halfHeight =
        _orthographic ? _orthographicSize : std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& transform = GetTransform();
    // The inverse rotation brings the point into the camera's own axes, where z is the distance
    // ahead. Dividing by the half extent at that depth then maps the view's edges to 0 and 1.
    const Vector3 local = Mathf::Rotate(Mathf::Inverse(transform.Rotation()), world - transform.Position());
    const Vector2 half = HalfExtent();
    const float scale = _orthographic ? 1.0f : SafeDepth(local.z);
    return {0.5f + 0.5f * local.x / (half.x * scale), 0.5f + 0.5f * local.y / (half.y * scale), local.z};
}

// Undoes WorldToViewportPoint, with z choosing the distance. In perspective a z of 0 gives the
// camera's own position whatever x and y are, so callers need to pass a real depth.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtent();
    const float scale = _orthographic ? 1.0f : viewport.z;
    const Vector3 local((viewport.x * 2.0f - 1.0f) * half.x * scale,
                        (viewport.y * 2.0f - 1.0f) * half.y * scale, viewport.z);
    const Transform& transform = GetTransform();
    return transform.Position() + Mathf::Rotate(transform.Rotation(), local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(_pixelWidth), screen.y / static_cast<float>(_pixelHeight),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(_pixelWidth), viewport.y * static_cast<float>(_pixelHeight),
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 viewport = ScreenToViewportPoint(Vector3(screen, 0.0f));
    return ViewportPointToRay(Vector2(viewport));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // Starting at the near distance rather than 0 gives perspective rays a point away from the
    // eye, from which their direction is taken.
    const Vector3 origin = ViewportToWorldPoint(Vector3(viewport, _near));
    if (_orthographic) {
        return {origin, GetTransform().Forward()};
    }
    return {origin, origin - GetTransform().Position()};
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const Matrix4 cameraToWorld =
        glm::translate(Matrix4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // The mirror is applied after the inverse, in camera space: a point 5 units ahead goes from z
    // = 5 to z = -5. It also flips handedness, which reverses the winding of triangles.
    return glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Matrix4 Camera::ProjectionMatrix() const {
    if (_orthographic) {
        const Vector2 half = HalfExtent();
        return glm::ortho(-half.x, half.x, -half.y, half.y, _near, _far);
    }
    return glm::perspective(_fieldOfView * Mathf::Deg2Rad, Aspect(), _near, _far);
}

}  // namespace Engine
