/*
 * Keeps the colour buttons, the stored choice and the menu ship in step. What is active and what
 * is unlocked lives in SkinPrefs, not in this class, so Refresh can rebuild the marks from storage
 * at any time. Each choice ends in Activate: at once for an unlocked colour, from the reward
 * callback for a locked one, and after a free unlock in DayilyGetSiki.
 */
#include "game/skins/RaftColorSkinManager.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "game/core/Ship.h"
#include "game/publisher/AdvertManager.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinPrefs.h"
#include "game/skins/SkinSystem.h"
#include "game/ui/InGameUI.h"
#include "game/ui/StartScreen.h"

namespace Voral::Skins {

void RaftColorSkinManager::OnEnable() {
    Refresh();
}

void RaftColorSkinManager::Refresh() const {
    // Colour 0 is unlocked before the flags are read, because ActiveSkin falls back to it and it
    // must not show a lock.
    SkinPrefs::Unlock(SkinPrefs::kUnlockedSkin, 0);
    const int active = SkinPrefs::ActiveSkin(Count());
    for (int i = 0; i < Count(); ++i) {
        Skins[static_cast<std::size_t>(i)].Show(i == active, !GetSkin(i));
    }
}

bool RaftColorSkinManager::GetSkin(int i) const {
    return SkinPrefs::IsUnlocked(SkinPrefs::kUnlockedSkin, i);
}

void RaftColorSkinManager::ChangeSkin(int i) {
    if (i < 0 || i >= Count()) {
        return;
    }
    if (GetSkin(i)) {
        Activate(i);
        return;
    }
    const Engine::Ref<RaftColorSkinManager> self(this);
    // The handler is set before the ad is asked for, so a reward finds it in place; i is captured
    // by value because the callback can run after this call has returned.
    Ads::AdvertManager::OnReward = Orix::AdCallback(self, [self, i] {
        Engine::Log::Info("Get skin for ad");
        SkinPrefs::Unlock(SkinPrefs::kUnlockedSkin, i);
        self->Activate(i);
    });
    Ads::AdvertManager::ShowRewardAd(kPlacement);
}

void RaftColorSkinManager::DayilyGetSiki() {
    if (Count() < 2) {
        return;
    }
    // The upper bound is exclusive: 4 colours give 1, 2 or 3. Fewer than two leave nothing to draw
    // from, hence the early return.
    const int i = Engine::Random::Range(1, Count());
    SkinPrefs::Unlock(SkinPrefs::kUnlockedSkin, i);
    Activate(i);
}

void RaftColorSkinManager::Activate(int i) {
    Engine::Prefs::SetInt(SkinPrefs::kActiveSkin, i);
    for (int j = 0; j < Count(); ++j) {
        Skins[static_cast<std::size_t>(j)].Show(j == i, j == i ? false : !GetSkin(j));
    }
    if (UI::InGameUI::Instance != nullptr) {
        UI::InGameUI::Instance->UpdateMoney();
    }
    if (!_menu) {
        return;
    }
    _menu->PlaySound(_menu->PurchaseSound);
    if (SkinSystem* skin = ShipSkin::Find(_menu ? _menu->Player.Get() : nullptr)) {
        // SetColor only changes what the system holds; Paint puts it on the ship.
        skin->SetColor(i);
        skin->Paint();
    }
}

}  // namespace Voral::Skins
