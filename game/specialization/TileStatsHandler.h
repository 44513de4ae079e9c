#pragma once
#include "game/core/AbstractShipSystem.h"
#include "game/core/IConnectNonInitRaftSystem.h"
#include "game/core/IDisableSystem.h"

namespace Voral::Core {
class Ship;
}

namespace Voral::TileSpecialization {

// Applies the player's building levels to the buildings that join its ship, and puts every
// building of the ship back to its base values when the ship is disabled.
class TileStatsHandler : public Core::AbstractShipSystem,
                         public Core::IDisableSystem,
                         public Core::IConnectNonInitRaftSystem {
public:
    // Needs a Ship.
    void Init(Core::SystemConsumer& ship) override;

    // Upgrades each building of `otherRaft` that names its building type.
    void ConnectRaftAction(Core::Raft& selfRaft, Core::Raft& otherRaft) override;
    void DisableShip() override;

private:
    Core::Ship* _ship = nullptr;
};

}  // namespace Voral::TileSpecialization
