#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}
namespace Voral::UI {
class InGameUI;
class JoystickArea;
}  // namespace Voral::UI

namespace Tilefleet::Content {

// The heads-up display of a sea scene on the 1080 x 1920 reference canvas: the event system, a
// canvas with the joystick over the lower part of the screen and the money counter at the top.
// The caller may put more widgets on the canvas.
class GameHud {
public:
    struct Layout {
        Engine::Ref<Engine::GameObject> canvas;
        Engine::Ref<Voral::UI::InGameUI> hud;
        Engine::Ref<Voral::UI::JoystickArea> joystick;
    };

    static Layout Build();
};

}  // namespace Tilefleet::Content
