/*
 * Keeps the no-ads switch in Prefs and rebuilds the scene the first time it goes on.
 */
#include "game/publisher/NoAdsButtonAnalytics.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"

namespace Voral::Ads {

bool NoAdsButtonAnalytics::NoAdsStatus() {
    return Engine::Prefs::GetInt(kNoAdsKey, 0) == 1;
}

void NoAdsButtonAnalytics::Restore() {
    Engine::Prefs::SetInt(kNoAdsKey, 1);
    if (Engine::Prefs::HasKey(kFirstBuyKey)) {
        return;
    }
    // Stored before the reload, so that a Restore in the rebuilt scene stops at the check above.
    Engine::Prefs::SetInt(kFirstBuyKey, 1);
    Engine::SceneManager::Current().LoadScene(GetGameObject().GetScene().BuildIndex());
}

}  // namespace Voral::Ads
