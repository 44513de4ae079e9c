#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Voral::UI {

// The no-ads offer: gone while the no-ads state is on; otherwise its first purchase pays money and
// crystals and closes it.
class NoAdsBuyHandler : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _noAdsOfferPanel;
    int _goldReward = 0;
    int _cristalReward = 0;

    void Awake() override;
    void BuyCall();
};

}  // namespace Voral::UI
