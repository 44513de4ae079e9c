#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"

namespace Engine {
class GameObject;
class Joystick;
}  // namespace Engine

namespace Voral::UI {

// The part of the screen where a press steers: the stick jumps to where the finger (or the
// mouse) comes down and follows its drag from there; on release it goes back to its resting
// place. A press on the stick itself is no different: the stick comes to it and steers only once
// the finger drags. While no finger holds it, the keyboard's steering axes deflect it as a finger
// would. The stick's handle, when given, shows the deflection.
class JoystickArea : public Engine::Selectable {
public:
    void SetStick(Engine::Joystick& stick, Engine::GameObject* handle = nullptr);
    Engine::Joystick* Stick() const { return _stick.Get(); }
    bool HeldByPointer() const { return _pointerHeld; }

    void Start() override;
    void Update() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnDisable() override;

private:
    void FollowKeys();
    void Release(const Engine::PointerEvent& event);
    void ShowHandle();
    // Where the stick's centre is on the screen, in pixels.
    Engine::Vector2 StickCentre() const;

    Engine::Ref<Engine::Joystick> _stick;
    Engine::Ref<Engine::GameObject> _handle;
    Engine::Vector3 _restPosition{0.0f};
    bool _pointerHeld = false;
    bool _keysHeld = false;
};

}  // namespace Voral::UI
