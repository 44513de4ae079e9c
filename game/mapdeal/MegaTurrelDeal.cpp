#include "game/mapdeal/MegaTurrelDeal.h"

#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/mapdeal/MapDealObject.h"
#include "game/publisher/EasyADS.h"

namespace Voral::MapDeal {

void MegaTurrelDeal::OnClick() {
    const Engine::Ref<Engine::Object> self(this);
    Pause();
    if (!Ads::EasyADS::CallReward(kPlacement, Orix::AdCallback(self, [this] { RewardToPlayer(); }),
                                  Orix::AdCallback(self, [] { Resume(); }))) {
        Resume();
    }
}

void MegaTurrelDeal::RewardToPlayer() {
    HideOffer();
    Engine::GameObject* raft = DealObject.Get();
    if (raft == nullptr) {
        return;
    }
    raft->SetTag(Core::GameLayers::RaftTag);
    // Off and on again, so that the raft sides touching it now report it as a raft.
    raft->SetActive(false);
    raft->SetActive(true);
    if (auto* deal = raft->GetComponent<MapDealObject>()) {
        deal->OnPlayerTook.Clear();
        Engine::Object::Destroy(deal);
    }
}

}  // namespace Voral::MapDeal
