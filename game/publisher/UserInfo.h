#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Slider;
class Text;
}  // namespace Engine

namespace Orix {

// Runs the start-up scene: loads "Gameplay" in the background while the health notice and the user
// panel show for 3.5 s, then goes on to the game, unless "FirstPlay" is 0: the privacy panel then
// waits for its accept and the permission panel for its button first.
class UserInfo : public Engine::Component {
public:
    static constexpr const char* kFirstPlayKey = "FirstPlay";
    static constexpr const char* kGameScene = "Gameplay";
    static constexpr float kNoticeSeconds = 3.5f;
    static constexpr float kPermissionDelaySeconds = 0.5f;
    static constexpr float kActivationDelaySeconds = 0.1f;

    Engine::Ref<Engine::GameObject> UserPanel;
    Engine::Ref<Engine::GameObject> jiankangImage;
    Engine::Ref<Engine::GameObject> Permissions;
    Engine::Ref<Engine::GameObject> privacyPanel;
    Engine::Ref<Engine::GameObject> sliderObj;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> sliderText;
    std::shared_ptr<Engine::AsyncOperation> async;

    static inline Engine::Ref<UserInfo> Instance;

    void Awake() override;
    void Start() override;

    void UserAccect();
    void PermissionsButton();
    // The terms page (the setting "publisher.termsUrl") in the browser.
    void OpenUrl();
    void Quit();

private:
    Engine::Routine StartUp();
    Engine::Routine ShowPermissions();
    Engine::Routine GoOn();

    bool _goingOn = false;
};

}  // namespace Orix
