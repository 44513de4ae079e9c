#pragma once
#include "game/core/AbstractShipSystem.h"
#include "game/core/IDisableSystem.h"

namespace Voral::Core {
class Raft;
class Ship;
}  // namespace Voral::Core

namespace Voral::Utility {

// Breaks a beaten ship apart: each raft, with even odds, either drifts off as a loose raft 1 unit
// further out from the ship or is hidden. The rafts stay in the ship's list.
class DisablingSystem : public Core::AbstractShipSystem, public Core::IDisableSystem {
public:
    // How far a broken-off raft moves away from the ship.
    static constexpr float kDriftDistance = 1.0f;

    // Needs a Ship.
    void Init(Core::SystemConsumer& ship) override;
    void DisableShip() override;

private:
    void SetAdrift(Core::Raft& raft) const;

    Core::Ship* _ship = nullptr;
};

}  // namespace Voral::Utility
