#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IDisableSystem.h"
#include "game/core/IEnableSystem.h"

namespace Voral::Core {
class IUnitConnectHandler;
class Raft;
class Ship;
}  // namespace Voral::Core

namespace Voral::Units {

class Unit;

// A ship's crew: the living units aboard in order of arrival and those that died aboard. Places
// arriving units into raft containers and tells every IUnitSystem of the ship about each arrival.
class UnitSystem : public Core::AbstractShipSystem, public Core::IDisableSystem, public Core::IEnableSystem {
public:
    std::vector<Engine::Ref<Unit>> Units;
    // Units that died aboard since the list was last cleared.
    std::vector<Engine::Ref<Unit>> DeadUnits;

    void Init(Core::SystemConsumer& ship) override;

    // Whether `unit` finds room: on `raft`, or else on the first raft of the ship with an empty
    // container, which then replaces `raft` (`connectedToDifferent`). Tells the connect handler.
    bool ConnectPredicator(Unit& unit, Core::Raft*& raft, bool& connectedToDifferent,
                           bool useSoundNotConnect);
    // Takes `unit` aboard on `raft`; nothing happens while the ship is disabled.
    void AddUnit(Unit& unit, Core::Raft& raft);
    void OnUnitDead(Unit& unit);

    void DisableShip() override { _enable = false; }
    void EnableShip() override { _enable = true; }
    Core::Ship& GetShip() const { return *_ship; }

private:
    Core::IUnitConnectHandler* _connectHandler = nullptr;
    Core::Ship* _ship = nullptr;
    bool _enable = false;
};

}  // namespace Voral::Units
