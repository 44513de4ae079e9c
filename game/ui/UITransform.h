#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class RectTransform;
class GameObject;
}  // namespace Engine

namespace Voral::UI {

// Keeps its screen element half a unit above a world object; hides itself once the object is gone
// and, unless allowed, the element while the object is off screen.
class UITransform : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> target;
    bool _canShowOutOfSceen = false;

    void Start() override;
    void Update() override;
    void logs() const;

private:
    Engine::Ref<Engine::RectTransform> UI_Element;
    Engine::Ref<Engine::Camera> Cam;
};

}  // namespace Voral::UI
