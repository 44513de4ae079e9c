/*
 * Stores the player's answer under two keys and opens the policy page named in the settings,
 * logging an error when that setting is empty.
 */
#include "game/ui/TermsService.h"

#include "engine/log/Log.h"
#include "engine/platform/Browser.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"

namespace Voral::UI {

void TermsService::Accept() {
    Engine::Prefs::SetInt(kAcceptKey, 1);
    Engine::Prefs::SetInt(kShowKey, 1);
    if (TargetObject) {
        TargetObject->SetActive(false);
    }
}

void TermsService::Deny() {
    Engine::Prefs::SetInt(kAcceptKey, 0);
    // Either answer sets this key to 1, so only the accept key tells them apart.
    Engine::Prefs::SetInt(kShowKey, 1);
}

void TermsService::TermsofService() {
    const std::string page = Engine::Settings::Current().GetString(kPolicyPageSetting);
    if (page.empty()) {
        Engine::Log::Error("TermsService: no policy page in the settings");
        return;
    }
    Engine::Browser::OpenUrl(page);
}

}  // namespace Voral::UI
