#pragma once
#include "game/core/AbstractShipSystem.h"

namespace Voral::Skins {

// Dresses the player's ship as stored: the active raft colour, the active raft mesh and the
// deck, then paints it. Comes after the ship's SkinSystem (and PlayerHatSkin) in its list. Does
// nothing in a scene without a skin collector.
class PlayerSkin : public Core::AbstractShipSystem {
public:
    void Init(Core::SystemConsumer& ship) override;
};

}  // namespace Voral::Skins
