#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IAgressorLogic.h"
#include "game/core/IConnectInitRaftSystem.h"
#include "game/core/IDisableSystem.h"
#include "game/core/IEnableSystem.h"
#include "game/core/IUpdateableSystem.h"

namespace Voral::Battle {

class BattleSystem;

// The player's aggressor logic: a battle starts when one of the ship's rafts touches a raft of
// another ship; the two ships spring apart and their steering stops. Each physics step one running
// battle is checked and ended when a side has died.
class LockableBattleSystem : public Core::AbstractShipSystem,
                             public Core::IUpdateableSystem,
                             public Core::IConnectInitRaftSystem,
                             public Core::IDisableSystem,
                             public Core::IEnableSystem,
                             public Core::IAgressorLogic {
public:
    static constexpr float kSpringApartSpeed = 3.0f;

    BattleSystem* SelfBattleSystem = nullptr;
    std::vector<Engine::Ref<BattleSystem>> BattleList;

    // Needs a battle system on the ship.
    void Init(Core::SystemConsumer& ship) override;
    void ConnectRaftAction(Core::Raft& selfRaft, Core::Raft& otherRaft) override;
    void SystemUpdateAction() override;
    void DisableShip() override;
    void EnableShip() override;

private:
    static void SpringApart(BattleSystem& self, BattleSystem& enemy);

    Core::SystemConsumer* _ship = nullptr;
    int _checkID = 0;
    bool _isEnable = false;
};

}  // namespace Voral::Battle
