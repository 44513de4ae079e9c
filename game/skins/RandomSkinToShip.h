#pragma once
#include "game/core/AbstractShipSystem.h"

namespace Voral::Skins {

// Dresses an enemy ship in a random raft colour that is never the player's, with the default
// raft mesh, and paints it. Comes after the ship's SkinSystem in its list. Does nothing in a scene
// without a skin collector.
class RandomSkinToShip : public Core::AbstractShipSystem {
public:
    void Init(Core::SystemConsumer& ship) override;

    // A colour of `count` other than `playerColor`: the player's shifted by 1 to count - 1.
    static int OtherColor(int playerColor, int count);
};

}  // namespace Voral::Skins
