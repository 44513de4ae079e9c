/*
 * Sells and applies raft meshes. Each choice ends in Activate, which stores the index before
 * Refresh reads it back for the marks, then hands the mesh to the SkinSystem of the menu's ship. A
 * locked choice takes the detour through UnlockForVideo, whose reward callback unlocks, activates
 * and raises OnSkinBuy; DayChangeSkin does the same without a video. Buttons and meshes are
 * separate lists that may differ in length, so an index is checked against the list it is used on.
 */
#include "game/skins/RaftMeshSkinManager.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "game/core/Ship.h"
#include "game/publisher/AdvertManager.h"
#include "game/skins/GlobalSkinBuySystem.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinPrefs.h"
#include "game/skins/SkinSystem.h"
#include "game/ui/InGameUI.h"
#include "game/ui/StartScreen.h"

namespace Voral::Skins {

void RaftMeshSkinManager::Start() {
    // Has to precede Refresh, which would otherwise draw a lock on the default mesh in a fresh
    // profile.
    SkinPrefs::Unlock(SkinPrefs::kUnlockedRaftMesh, 0);
    Refresh();
    SkinSystem* skin = ShipSkin::Find(_menu ? _menu->Player.Get() : nullptr);
    // The empty test is needed because ActiveRaftMesh answers 0 even for a count of 0, and entry 0
    // would then not exist.
    if (skin != nullptr && !RaftMeshSkinInfo.skinmesh.empty()) {
        // Clamped to the mesh table, not to the buttons: a stored 4 with 3 meshes dresses the ship
        // in mesh 0.
        const int active = SkinPrefs::ActiveRaftMesh(static_cast<int>(RaftMeshSkinInfo.skinmesh.size()));
        skin->RaftMesh = RaftMeshSkinInfo.skinmesh[static_cast<std::size_t>(active)];
        skin->Paint();
    }
}

void RaftMeshSkinManager::Refresh() const {
    const int active = SkinPrefs::ActiveRaftMesh(Count());
    for (int i = 0; i < Count(); ++i) {
        _skinHolders[static_cast<std::size_t>(i)].Show(
            i == active, !SkinPrefs::IsUnlocked(SkinPrefs::kUnlockedRaftMesh, i));
    }
}

void RaftMeshSkinManager::ChangeSkin(int i) {
    Engine::Log::Info("开始");
    if (i < 0 || i >= Count()) {
        return;
    }
    if (SkinPrefs::IsUnlocked(SkinPrefs::kUnlockedRaftMesh, i)) {
        Activate(i);
        return;
    }
    Engine::Log::Info("广告开始");
    UnlockForVideo(i);
}

void RaftMeshSkinManager::UnlockForVideo(int i) {
    const Engine::Ref<RaftMeshSkinManager> self(this);
    Ads::AdvertManager::OnReward = Orix::AdCallback(self, [self, i] {
        Engine::Log::Info("Get skin for ad");
        // Cleared before Activate and OnSkinBuy, so whoever reacts to the purchase no longer sees
        // this shop waiting for a video.
        self->_waitingVideo = false;
        SkinPrefs::Unlock(SkinPrefs::kUnlockedRaftMesh, i);
        self->Activate(i);
        GlobalSkinBuySystem::OnSkinBuy.Raise();
    });
    _waitingVideo = Ads::AdvertManager::ShowRewardAd(kPlacement);
}

void RaftMeshSkinManager::Activate(int i) {
    Engine::Prefs::SetInt(SkinPrefs::kActiveRaftMesh, i);
    Refresh();
    if (UI::InGameUI::Instance != nullptr) {
        UI::InGameUI::Instance->UpdateMoney();
    }
    if (!_menu) {
        return;
    }
    _menu->PlaySound(_menu->PurchaseSound);
    SkinSystem* skin = ShipSkin::Find(_menu ? _menu->Player.Get() : nullptr);
    // An index that has a button but no mesh is still stored and marked; the ship then keeps the
    // mesh it has.
    if (skin != nullptr && i < static_cast<int>(RaftMeshSkinInfo.skinmesh.size())) {
        skin->RaftMesh = RaftMeshSkinInfo.skinmesh[static_cast<std::size_t>(i)];
        skin->Paint();
    }
}

void RaftMeshSkinManager::DayChangeSkin() {
    if (Count() < 2) {
        return;
    }
    // Starts at 1 to leave out the default, and the upper bound is exclusive: 3 buttons give 1 or
    // 2. The draw may hit a mesh that is already unlocked.
    const int i = Engine::Random::Range(1, Count());
    SkinPrefs::Unlock(SkinPrefs::kUnlockedRaftMesh, i);
    Activate(i);
    GlobalSkinBuySystem::OnSkinBuy.Raise();
}

bool RaftMeshSkinManager::TrySetSkin(int id) {
    ChangeSkin(id);
    // True says that the request was passed on, not that the skin is worn: a locked one is worn
    // only once its video pays.
    return true;
}

void RaftMeshSkinManager::GetLockedSkinsNonAlloc(std::vector<int>& list) const {
    // The list is not cleared first, so earlier entries stay. With 4 buttons and flags set for 0
    // and 2, this appends 1 and 3.
    for (int i = 0; i < Count(); ++i) {
        if (!SkinPrefs::IsUnlocked(SkinPrefs::kUnlockedRaftMesh, i)) {
            list.push_back(i);
        }
    }
}

void RaftMeshSkinManager::GetUnlockedSkinsNonAlloc(std::vector<int>& list) const {
    for (int i = 0; i < Count(); ++i) {
        if (SkinPrefs::IsUnlocked(SkinPrefs::kUnlockedRaftMesh, i)) {
            list.push_back(i);
        }
    }
}

}  // namespace Voral::Skins
