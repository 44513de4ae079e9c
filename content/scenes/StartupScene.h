#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class Button;
}
namespace Orix {
class UIAgeTips;
class UISystemTips;
class UIUserTips;
class UserInfo;
}  // namespace Orix

namespace Tilefleet::Content {

// The start-up scene: the health notice and the user panel with its loading bar and age button,
// the privacy and permission panels, and the three notice panels that stay across scenes.
class StartupScene {
public:
    struct Layout {
        Engine::Ref<Orix::UserInfo> userInfo;
        Engine::Ref<Engine::Button> accept;
        Engine::Ref<Engine::Button> terms;
        Engine::Ref<Engine::Button> quit;
        Engine::Ref<Engine::Button> permissionsOk;
        Engine::Ref<Engine::Button> age;
        // Null when the scene is built again: the panels kept from the first build stay.
        Engine::Ref<Orix::UIAgeTips> ageTips;
        Engine::Ref<Orix::UISystemTips> systemTips;
        Engine::Ref<Orix::UIUserTips> userTips;
    };

    StartupScene() = delete;
    static Layout Build();
};

}  // namespace Tilefleet::Content
