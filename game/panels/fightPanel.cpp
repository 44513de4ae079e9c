/*
 * Offers help for a video while the game is paused. Accepting spawns the help from the reward
 * callback and then closes; refusing asks for an interstitial and closes at once. Both end in
 * Close, which hides the panel, and OnDisable resumes the game and brings the banner back.
 */
#include "game/panels/fightPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/balance/Generator.h"
#include "game/publisher/TumoSDKManager.h"

namespace Kestrow {

namespace {
using Orix::TumoSDKManager;

constexpr int kTemplatePosition = 1;
}  // namespace

void fightPanel::OnEnable() {
    _pause.Pause();
    // Both flags are static and are set with or without a bridge; OnDisable does not put them
    // back.
    TumoSDKManager::isNoTouch = true;
    TumoSDKManager::isFightPanelCanShow = false;
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->showTemplateAd(kTemplatePosition);
        bridge->CloseBanner();
    }
}

void fightPanel::OnDisable() {
    _pause.Resume();
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->closeTemplateAd("");
        bridge->ShowBanner("");
    }
}

void fightPanel::GetReward() {
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->ShowReward("", Orix::AdCallback(this, [this] {
                               // The ship's position is read when the reward arrives, not at the
                               // press. With either reference unset nothing spawns, but the panel
                               // still closes.
                               if (generator && player) {
                                   generator->SpawnHelp(player->GetTransform().Position());
                               }
                               Close();
                           }));
    }
}

void fightPanel::NoThanck() {
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->ShowInterstitial("");
    }
    Close();
}

void fightPanel::Close() {
    GetGameObject().SetActive(false);
}

}  // namespace Kestrow
