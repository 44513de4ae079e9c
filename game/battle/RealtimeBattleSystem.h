#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IAgressorLogic.h"
#include "game/core/IDisableSystem.h"
#include "game/core/IUpdateableSystem.h"

namespace Voral::Battle {

class BattleSystem;

// An aggressor logic by distance: each physics step it looks at one registered battle system and
// engages it when it comes within `BattleRadious`, then checks one running battle and ends it when
// a side has died or the ships have drifted out of range.
class RealtimeBattleSystem : public Core::AbstractShipSystem,
                             public Core::IUpdateableSystem,
                             public Core::IDisableSystem,
                             public Core::IAgressorLogic {
public:
    BattleSystem* SelfBattleSystem = nullptr;
    float BattleRadious = 10.0f;
    std::vector<Engine::Ref<BattleSystem>> BattleList;

    // Needs a battle system on the ship.
    void Init(Core::SystemConsumer& ship) override;
    void SystemUpdateAction() override;
    void DisableShip() override;

private:
    void Search();
    void Check();
    float SqrDistanceTo(const BattleSystem& other) const;

    Core::SystemConsumer* _ship = nullptr;
    int _searchID = 0;
    int _checkID = 0;
    bool _isEnable = false;
};

}  // namespace Voral::Battle
