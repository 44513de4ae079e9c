#pragma once
#include "engine/math/Vector.h"

namespace Engine {

// A press on a collider in the world, as the PointerRaycaster delivers it.
struct WorldPointerEvent {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector3 worldPoint{0.0f};
    // On release: whether the pointer still lies over the collider that was pressed.
    bool releasedOver = false;
};

// Implemented by components that take presses on their object's collider: down when a pointer
// comes down on it, drag every frame it moves while held, up when it lifts (wherever it lifts).
class IWorldPointerHandler {
public:
    virtual ~IWorldPointerHandler() = default;
    virtual void OnWorldPointerDown(const WorldPointerEvent&) {}
    virtual void OnWorldPointerDrag(const WorldPointerEvent&) {}
    virtual void OnWorldPointerUp(const WorldPointerEvent&) {}
};

}  // namespace Engine
