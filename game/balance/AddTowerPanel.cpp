/*
 * Fills the panel with one building and hands it to the player when they accept. The choice is
 * made in Start, by list position for type 2 and by a random draw otherwise, and Offer stores it
 * for AddTower to use later. Showing and hiding the panel switch the time scale, the ads and a
 * static flag of the SDK bridge, so each change in OnEnable has its counterpart in OnDisable.
 */
#include "game/balance/AddTowerPanel.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balance/CurrencyMath.h"
#include "game/balance/PPSave.h"
#include "game/balance/UnlockableEntities.h"
#include "game/balance/UnlockedBuildingsAdder.h"
#include "game/publisher/TumoSDKManager.h"

using Voral::Balance::Unlockables::UnlockableBuilding;

// Setting the lowest bit keeps the seed from being zero; clock values 1000 and 1001 therefore both
// seed with 1001.
AddTowerPanel::AddTowerPanel()
    : _random(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count()) |
              1U) {}

void AddTowerPanel::Start() {
    if (type != 2) {
        DrawRandom();
        return;
    }
    // At level 3 the index is 7, so the list needs at least eight buildings for a panel to appear.
    const int index = Voral::Currency::CurrencyMath::Add(
        Engine::Prefs::GetInt(Voral::Balance::PPSave::kLevelKey), kLevelOffset);
    Engine::Log::Info(std::to_string(index));
    // Past the end of the list there is nothing more to offer: no panel.
    if (index < 0 || static_cast<std::size_t>(index) >= buildings.size()) {
        Close();
        return;
    }
    Offer(buildings[static_cast<std::size_t>(index)]);
}

void AddTowerPanel::DrawRandom() {
    // A list shorter than kRandomCount lowers the bound: with 4 buildings the draw is bounded by
    // 4, not 10.
    const int drawn = std::min(kRandomCount, static_cast<int>(buildings.size()));
    if (drawn <= 0) {
        return;
    }
    count = _random.Range(0, drawn);
    Engine::Log::Info("随机数：" + std::to_string(count));
    Offer(buildings[static_cast<std::size_t>(count)]);
}

void AddTowerPanel::Offer(const UnlockableBuilding& offered) {
    building = offered;
    if (images) {
        images->SetSprite(offered.UiIcon);
    }
    if (texts) {
        texts->SetText(offered.TowerName + ":" + offered.StrDes);
    }
}

void AddTowerPanel::OnEnable() {
    Engine::Time::SetTimeScale(0.0f);
    Orix::TumoSDKManager::isCanShow = false;
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->CloseBanner();
        bridge->showTemplateAd(1);
    }
}

void AddTowerPanel::OnDisable() {
    Engine::Time::SetTimeScale(1.0f);
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->closeTemplateAd("");
        bridge->ShowBanner("");
    }
    // Start does not choose again when the panel is reshown, so the next offer is drawn here,
    // replacing `building`.
    DrawRandom();
    Orix::TumoSDKManager::isCanShow = true;
}

void AddTowerPanel::AddTower() {
    if (!building) {
        return;
    }
    if (type == 2) {
        // The unlock comes before Close, because hiding the panel redraws `building`.
        Voral::Balance::UnlockableEntities::UnlockBuildingByAds(
            *building, [] { Engine::Prefs::AddInt(kTowerIndexKey, 1); }, true);
        Close();
        return;
    }
    Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance();
    if (bridge == nullptr) {
        return;
    }
    // The raft's name is copied into the callback, since `building` may hold another offer by the
    // time the video ends.
    const std::string raft = building->RaftTemplate;
    bridge->ShowReward("", Orix::AdCallback(this, [this, raft] {
                           Voral::Balance::UnlockedBuildingsAdder::AddRaft(raft);
                           Close();
                           Engine::Log::Info("增加了建筑");
                       }));
}

void AddTowerPanel::NoEvent() {
    // Closing first lets OnDisable set isCanShow again before the interstitial is asked for.
    Close();
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->ShowInterstitial("");
    }
}

void AddTowerPanel::Close() {
    GetGameObject().SetActive(false);
}
