#pragma once
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"
#include "game/core/IConnectNonInitRaftSystem.h"
#include "game/core/IUnitConnectHandler.h"
#include "game/core/IUpdateableSystem.h"

namespace Voral::Core {
class MovementSystem;
}

namespace Voral::World {

class BattleSounder;
class MoveSounder;
class Sounder;

// What the player hears and feels of their ship: the move sound while it is steered, a knock and
// a pulse for each raft bolted on and each swimmer taken aboard, a softer one for a swimmer that
// found no room, and the battle din from the moment the crews engage until the last battle ends.
// Sounds 0, 1 and 2 of the ship's Sounder are the raft, the boarding and the no-room sound.
class PlayerActionSoundVibration : public Core::AbstractShipSystem,
                                   public Core::IUpdateableSystem,
                                   public Core::IBattleStartReciver,
                                   public Core::IBattleEndReciver,
                                   public Core::IUnitConnectHandler,
                                   public Core::IConnectNonInitRaftSystem {
public:
    static constexpr int kRaftSound = 0;
    static constexpr int kBoardSound = 1;
    static constexpr int kNoRoomSound = 2;
    // Below this squared length of the steering direction the ship counts as left alone.
    static constexpr float kMoveThreshold = 0.01f;

    // Needs the ship's MovementSystem before it, and a Sounder, a MoveSounder and a BattleSounder
    // on the ship's object or below it; throws std::logic_error otherwise.
    void Init(Core::SystemConsumer& ship) override;
    void SystemUpdateAction() override;
    void BattleStart(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;
    void BattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;
    void OnConnect() override;
    void OnNotConnect() override;
    void ConnectRaftAction(Core::Raft& selfRaft, Core::Raft& otherRaft) override;

private:
    Engine::Routine BattleSoundAfterDelay(Engine::Ref<Battle::BattleSystem> self);

    Engine::Ref<Sounder> _sounder;
    Core::MovementSystem* _moveSystem = nullptr;
    Engine::Ref<MoveSounder> _sounderMove;
    Engine::Ref<BattleSounder> _battleSounder;
};

}  // namespace Voral::World
