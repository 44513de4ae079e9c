/*
 * Preloads the game scene while the opening notices are up, then lets it activate. Start launches
 * StartUp, which either runs GoOn itself or leaves that to the player's path through UserAccect,
 * ShowPermissions and PermissionsButton. The stored first-play value picks the path, and the async
 * handle carries the held-back load from StartUp to GoOn.
 */
#include "game/publisher/UserInfo.h"

#include "engine/platform/Browser.h"
#include "engine/platform/Platform.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"

namespace Orix {

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}
}  // namespace

void UserInfo::Awake() {
    Instance = this;
}

void UserInfo::Start() {
    // The consent is asked only of a player who has not given it.
    SetShown(privacyPanel, Engine::Prefs::GetInt(kFirstPlayKey, 1) == 0);
    SetShown(Permissions, false);
    StartRoutine(StartUp());
}

Engine::Routine UserInfo::StartUp() {
    async = Engine::SceneManager::Current().LoadSceneAsync(kGameScene);
    // Without this the game scene would take over as soon as it is loaded, cutting the notices
    // short.
    async->SetAllowSceneActivation(false);
    co_await Engine::WaitForSeconds{kNoticeSeconds};
    SetShown(jiankangImage, false);
    SetShown(UserPanel, false);
    // A missing key reads as 1, as in Start, so both agree on the path. With a stored 0 the
    // routine ends here and the load stays held until PermissionsButton.
    if (Engine::Prefs::GetInt(kFirstPlayKey, 1) != 0) {
        StartRoutine(GoOn());
    }
}

void UserInfo::UserAccect() {
    Engine::Prefs::SetInt(kFirstPlayKey, 1);
    SetShown(privacyPanel, false);
    StartRoutine(ShowPermissions());
}

Engine::Routine UserInfo::ShowPermissions() {
    co_await Engine::WaitForSeconds{kPermissionDelaySeconds};
    SetShown(Permissions, true);
    Engine::Prefs::SetInt(kFirstPlayKey, 1);
}

void UserInfo::PermissionsButton() {
    StartRoutine(GoOn());
}

Engine::Routine UserInfo::GoOn() {
    // A second press while the switch is under way changes nothing.
    if (_goingOn) {
        co_return;
    }
    // Set before the first wait, so a second GoOn started during the delay already sees it; it is
    // not reset afterwards.
    _goingOn = true;
    SetShown(UserPanel, false);
    SetShown(Permissions, false);
    SetShown(sliderObj, false);
    co_await Engine::WaitForSeconds{kActivationDelaySeconds};
    if (async) {
        async->SetAllowSceneActivation(true);
    }
}

void UserInfo::OpenUrl() {
    Engine::Browser::OpenUrl(Engine::Settings::Current().GetString("publisher.termsUrl"));
}

void UserInfo::Quit() {
    Engine::Platform::Quit();
}

}  // namespace Orix
