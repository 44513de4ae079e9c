#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class GameObject;

// Holds a widget over a point of the 3D world, such as a count over a building: after every
// frame's updates the widget's pivot is put where the camera sees the target's position plus an
// offset, and its graphics are hidden while that point is behind the camera. A widget whose
// target has been destroyed destroys itself. The widget must sit on a canvas, where a widget's
// position is its position in screen pixels.
class WorldAnchor : public Component {
public:
    // Also places the widget at once, so it never shows where it was made.
    void SetTarget(GameObject* target, Vector3 offset = Vector3(0.0f));
    // The camera that sees the target; without one, the main camera.
    void SetCamera(Camera* camera) { _camera = camera; }
    // Whether the target's point was in front of the camera at the last placing.
    bool InFront() const { return _inFront; }

    // Puts the widget over its target now (LateUpdate does it every frame).
    void Place();

    void LateUpdate() override { Place(); }

private:
    void ShowGraphics(bool shown);

    Ref<GameObject> _target;
    Vector3 _offset{0.0f};
    Ref<Camera> _camera;
    bool _inFront = true;
};

}  // namespace Engine
