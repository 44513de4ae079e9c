/*
 * Decides which hat the player may wear, stores the choice and shows it on the menu ship and the
 * shop buttons. Requests go through UseHat, which wears a permitted hat at once and sends a locked
 * one to HatForVideo; the reward then unlocks it and calls UseHat again. SetSkin is the common end
 * of these paths. Both the video and the daily hat raise the static OnSkinBuy event after the hat
 * is worn.
 */
#include "game/skins/HatUnitSkinManager.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "game/core/Ship.h"
#include "game/publisher/EasyADS.h"
#include "game/publisher/NoAdsButtonAnalytics.h"
#include "game/skins/GlobalSkinBuySystem.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinPrefs.h"
#include "game/skins/SkinSystem.h"
#include "game/ui/StartScreen.h"

namespace Voral::Skins {

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}
}  // namespace

bool HatUnitSkinManager::VIP_Status() const {
    return Ads::NoAdsButtonAnalytics::NoAdsStatus() || DebugMode;
}

bool HatUnitSkinManager::IsPlayerUseVipHat() {
    return Engine::SaveFile::Load<bool>(SkinPrefs::kVipHat, false);
}

void HatUnitSkinManager::Start() {
    if (Buttons.empty()) {
        return;
    }
    // Hat 0 must be unlocked before the stored id is checked, since it is the fallback worn below.
    Buttons[0].SetIsUnlocked(true);
    UpdateStatus();
    const int stored = SkinPrefs::UsedHat(static_cast<int>(Buttons.size()));
    SetSkin(Wearable(stored) ? stored : 0);
}

// Tests the range first, so the index is valid for the lookup. The crown passes through VIP status
// even when its own button is still locked.
bool HatUnitSkinManager::Wearable(int id) const {
    return Has(id) &&
           (Buttons[static_cast<std::size_t>(id)].IsUnlocked() || (id == CROWN_ID && VIP_Status()));
}

void HatUnitSkinManager::UpdateStatus() const {
    for (const SkinButtonData& button : Buttons) {
        SetShown(button.LockUseButton, !button.IsUnlocked());
    }
    // Runs after the loop to overwrite the lock it set for the crown, which follows VIP status
    // alone. With fewer than 8 buttons there is no crown entry and this is skipped.
    if (Has(CROWN_ID)) {
        SetShown(Buttons[CROWN_ID].LockUseButton, !VIP_Status());
    }
}

void HatUnitSkinManager::UseHat(int id) {
    if (!Has(id)) {
        return;
    }
    if (Wearable(id)) {
        SetSkin(id);
    } else if (id != CROWN_ID) {
        HatForVideo(id);
    }
}

void HatUnitSkinManager::HatForVideo(int id) {
    const Engine::Ref<HatUnitSkinManager> self(this);
    _waitingVideo =
        Ads::EasyADS::CallReward(kPlacement, Orix::AdCallback(self, [self, id] {
                                     self->_waitingVideo = false;
                                     // The unlock must come before UseHat: Wearable then accepts
                                     // the id and SetSkin runs, instead of another video being
                                     // requested.
                                     self->Buttons[static_cast<std::size_t>(id)].SetIsUnlocked(true);
                                     self->UpdateStatus();
                                     self->UseHat(id);
                                     GlobalSkinBuySystem::OnSkinBuy.Raise();
                                 }));
}

// Does not check the id, so callers pass one that Wearable accepted or the fallback 0. The choice
// is saved even when no menu ship is found to repaint.
void HatUnitSkinManager::SetSkin(int id) {
    Engine::SaveFile::Save<int>(SkinPrefs::kUsedHat, id);
    if (SkinSystem* skin = ShipSkin::Find(_menu ? _menu->Player.Get() : nullptr)) {
        skin->UsedHatId = id;
        skin->Paint();
    }
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        SetShown(Buttons[i].ShowUseButton, static_cast<int>(i) == id);
    }
}

void HatUnitSkinManager::TryBuyCrown() {
    if (VIP_Status()) {
        UseHat(CROWN_ID);
    } else if (BackButton) {
        BackButton->OnClick.Raise();
    }
}

void HatUnitSkinManager::DayUseHat() {
    // Caps the bound at the crown's id: 12 buttons give min(11, 7) = 7. Two buttons give 1, and
    // the method returns with nothing unlocked and no event raised.
    const int last = std::min(static_cast<int>(Buttons.size()) - 1, CROWN_ID);
    if (last < 2) {
        return;
    }
    const int id = Engine::Random::Range(1, last);
    Buttons[static_cast<std::size_t>(id)].SetIsUnlocked(true);
    UpdateStatus();
    UseHat(id);
    GlobalSkinBuySystem::OnSkinBuy.Raise();
}

// True means only that the id exists; a locked hat may still be waiting for its video.
bool HatUnitSkinManager::TrySetSkin(int id) {
    if (!Has(id)) {
        return false;
    }
    UseHat(id);
    return true;
}

// Appends without clearing the list, and leaves the crown out. With 8 buttons and hats 0 and 3
// unlocked it adds 1, 2, 4, 5 and 6.
void HatUnitSkinManager::GetLockedSkinsNonAlloc(std::vector<int>& list) const {
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
        if (i != CROWN_ID && !Buttons[static_cast<std::size_t>(i)].IsUnlocked()) {
            list.push_back(i);
        }
    }
}

void HatUnitSkinManager::GetUnlockedSkinsNonAlloc(std::vector<int>& list) const {
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
        if (i != CROWN_ID && Buttons[static_cast<std::size_t>(i)].IsUnlocked()) {
            list.push_back(i);
        }
    }
}

}  // namespace Voral::Skins
