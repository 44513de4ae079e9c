#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"
#include "game/core/IConnectNonInitRaftSystem.h"
#include "game/core/IUnitSystem.h"

namespace Voral::TileSpecialization {

class IBattleSpecialization;
class IUnitConnectSpecialization;

// Brings the buildings of the rafts bolted onto its ship to work: registers them for the ship's
// battles and arriving units, in order of joining, and tells them they are connected. A building
// that is gone is skipped; one that left the ship ignores what it is told (SpecBehaviour).
class SpecializationSystem : public Core::IBattleStartReciver,
                             public Core::IBattleEndReciver,
                             public Core::IUnitSystem,
                             public Core::IConnectNonInitRaftSystem {
public:
    static constexpr std::size_t kCapacity = 20;

    SpecializationSystem();

    std::vector<Engine::Ref<IBattleSpecialization>> Battles;
    std::vector<Engine::Ref<IUnitConnectSpecialization>> UnitConnects;

    bool IsInit() const override { return _isInit; }
    void SetIsInit(bool isInit) override { _isInit = isInit; }
    void Init(Core::SystemConsumer& ship) override;

    // Registers and connects every building component of `connectedRaft`, joined next to `selfRaft`.
    void ConnectRaftAction(Core::Raft& selfRaft, Core::Raft& connectedRaft) override;
    void BattleStart(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;
    void BattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;
    void UnitConnect(Units::Unit& unit, Core::Raft& raft) override;

private:
    bool _isInit = false;
};

}  // namespace Voral::TileSpecialization
