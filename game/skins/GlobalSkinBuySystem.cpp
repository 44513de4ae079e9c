#include "game/skins/GlobalSkinBuySystem.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace Voral::Skins {

void GlobalSkinBuySystem::Awake() {
    OnSkinBuy.Add(this, &GlobalSkinBuySystem::Count);
}

// The static event outlives the scene: the listener goes with its system.
void GlobalSkinBuySystem::OnDestroy() {
    OnSkinBuy.Remove(this, &GlobalSkinBuySystem::Count);
}

void GlobalSkinBuySystem::PreBattleCheck() {
    if (Engine::Prefs::GetInt("Level") <= 0 || _skinBuyed != 0) {
        Engine::Log::Info("_StartBattle");
        OnStartBattle.Raise();
        return;
    }
    Engine::Log::Info("_PopUp");
    OnPopUpCall.Raise();
}

void GlobalSkinBuySystem::BattleCall() {
    OnStartBattle.Raise();
}

}  // namespace Voral::Skins
