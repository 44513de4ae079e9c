#pragma once
#include "engine/core/Ref.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"
#include "game/core/IConnectNonInitRaftSystem.h"
#include "game/core/IUpdateableSystem.h"

namespace Engine {
class CameraTargetGroup;
}

namespace Voral::World {

// Keeps the camera's target group below the ship in step with the ship: every raft bolted on
// joins it and fades into the framing over half a second, and an enemy is framed while its
// battle runs.
class CameraSystem : public Core::AbstractShipSystem,
                     public Core::IConnectNonInitRaftSystem,
                     public Core::IUpdateableSystem,
                     public Core::IBattleStartReciver,
                     public Core::IBattleEndReciver {
public:
    static constexpr float kRaftRadius = 5.0f;
    static constexpr float kEnemyRadius = 3.0f;
    // Weight gained per second until a member counts fully.
    static constexpr float kFadeInRate = 2.0f;

    // Throws std::logic_error when there is no camera target group on the ship or below it.
    void Init(Core::SystemConsumer& ship) override;
    void ConnectRaftAction(Core::Raft& selfRaft, Core::Raft& otherRaft) override;
    void SystemUpdateAction() override;
    void BattleStart(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;
    void BattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;

    Engine::CameraTargetGroup& GetGroup() const;

private:
    Engine::Ref<Engine::CameraTargetGroup> _group;
};

}  // namespace Voral::World
