/*
 * Switches its own object off at Start if the saved level is anything but 0.
 */
#include "game/ui/UpgradeTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/balance/LevelManager.h"

namespace Voral::UI {

void UpgradeTutorial::Start() {
    if (Engine::Prefs::GetInt(Balance::LevelManager::kLevelKey) != 0) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace Voral::UI
