#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/input/IWorldPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class GameObject;

// Casts the first pointer (the first finger, or the mouse while no finger is down) from a camera
// into the physics scene and hands press, drag and release to the IWorldPointerHandlers on the
// collider hit, on the layers of `layerMask`. Widgets come first: a press that lands on a widget
// of the UI's event system never reaches the world, for as long as it is held.
class PointerRaycaster : public Component {
public:
    static constexpr float kMaxDistance = 1000.0f;

    // The camera the rays start from; the main camera when none is set.
    void SetCamera(Camera* camera) { _camera = camera; }
    std::uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }

    // The collider's object under a screen point, on the raycaster's layers, or null.
    GameObject* ObjectAt(Vector2 screenPoint) const;

    void Update() override;

private:
    struct Pointer {
        int id;
        Vector2 position;
        bool down;
        bool up;
    };
    std::optional<Pointer> FirstPointer() const;
    void Press(const Pointer& pointer);
    template <class Call>
    void Deliver(GameObject& target, Call call);

    Ref<Camera> _camera;
    std::uint32_t _layerMask = 0xFFFFFFFFu;
    Ref<GameObject> _pressed;
    Vector2 _lastPosition{0.0f};
};

}  // namespace Engine
