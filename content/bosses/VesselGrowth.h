#pragma once
#include "content/bosses/BossesDef.h"
#include "engine/scene/Component.h"

namespace Tilefleet::Content {

// Grows the vessel on its object to its authored tiles on the first frame, the way a ship at sea
// grows: each tile is bolted to the neighbour it was authored next to, so its sides close and its
// building joins the ship. Then the extra crew boards, spread over the grown deck.
class VesselGrowth : public Engine::Component {
public:
    static constexpr float kTileSpan = 2.0f;

    BossesDef::Vessel Vessel;

    // Needs a Ship with its first tile and a ConnectSystem on the object.
    void Start() override;

private:
    void Grow();
    void Board();
};

}  // namespace Tilefleet::Content
