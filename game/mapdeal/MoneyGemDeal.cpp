/*
 * Trades a rewarded video for money and crystals: the tap pauses the game and requests the video,
 * and the reward callback pays.
 */
#include "game/mapdeal/MoneyGemDeal.h"

#include "engine/scene/GameObject.h"
#include "game/balance/BuildResources.h"
#include "game/balance/Money.h"
#include "game/publisher/EasyADS.h"

namespace Voral::MapDeal {

void MoneyGemDeal::OnClick() {
    const Engine::Ref<Engine::Object> self(this);
    // Pausing comes before the request, so that a callback arriving during the call resumes the
    // game last and does not leave it frozen.
    Pause();
    if (!Ads::EasyADS::CallReward(kPlacement, Orix::AdCallback(self, [this] { RewardToPlayer(); }),
                                  Orix::AdCallback(self, [] { Resume(); }))) {
        Resume();
    }
}

void MoneyGemDeal::RewardToPlayer() {
    HideOffer();
    if (DealObject) {
        DealObject->SetActive(false);
    }
    Currency::Money::AddSoftCurrency(MoneyBonus);
    Currency::BuildResources::AddBuildRes(BuildResBonus);
}

}  // namespace Voral::MapDeal
