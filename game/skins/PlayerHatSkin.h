#pragma once
#include "game/core/AbstractShipSystem.h"

namespace Voral::Skins {

// Gives the player's ship the stored hat ("USE_HAT_PLAYER_ID"), clamped to the collector's hats;
// paints nothing. Comes after the ship's SkinSystem in its list.
class PlayerHatSkin : public Core::AbstractShipSystem {
public:
    void Init(Core::SystemConsumer& ship) override;
};

}  // namespace Voral::Skins
