#pragma once
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Voral::MapDeal {

// On every deal placed on the sea: tells when the player's ship bumped into it.
class MapDealObject : public Engine::Component {
public:
    static constexpr const char* kPlayerName = "Player";

    Engine::Event<> OnPlayerTook;

    // Only the ship named "Player" counts; its rafts hit as parts of its body.
    void OnCollisionEnter(Engine::Collision& collision) override;
};

}  // namespace Voral::MapDeal
