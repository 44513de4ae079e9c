/*
 * Projects the target's position through the main camera every frame and moves the UI element to
 * that screen point. Start looks up both the element and the camera; Update does no placing
 * without them.
 */
#include "game/ui/UITransform.h"

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Voral::UI {

namespace {
constexpr float kRaise = 0.5f;
}  // namespace

void UITransform::Start() {
    UI_Element = GetComponent<Engine::RectTransform>();
    Cam = Engine::Camera::Main();
}

void UITransform::Update() {
    if (!target) {
        GetGameObject().SetActive(false);
        return;
    }
    if (!Cam || !UI_Element) {
        return;
    }
    const Engine::Vector3 viewport =
        Cam->WorldToViewportPoint(target->GetTransform().Position() + Engine::Vector3(0.0f, kRaise, 0.0f));
    // Viewport coordinates run from 0 to 1 across the screen, so x = 0.5 on a 1920-wide screen
    // gives 960.
    UI_Element->GetTransform().SetPosition({viewport.x * static_cast<float>(Engine::Screen::Width()),
                                            viewport.y * static_cast<float>(Engine::Screen::Height()), 0.0f});
    const bool offScreen = viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f;
    if (!_canShowOutOfSceen && offScreen) {
        // The element was taken from this component's own object, so that object is what gets
        // switched off.
        UI_Element->GetGameObject().SetActive(false);
    }
}

void UITransform::logs() const {
    Engine::Log::Info("测试！");
}

}  // namespace Voral::UI
