#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/IConnectNonInitRaftSystem.h"
#include "game/core/IUnitSystem.h"

namespace Voral::Core {
class Ship;
}

namespace InGamePopUps {

// Floats a note over what the ship picks up: a loose raft bolted on, a swimmer taken aboard. Sits
// on the ship's object, joins the ship on its first frame and leaves it when destroyed first. In a
// scene without a pop-up system it shows nothing.
class PickUpNotes : public Engine::Component,
                    public Voral::Core::IConnectNonInitRaftSystem,
                    public Voral::Core::IUnitSystem {
public:
    std::string raftText = "+1";
    std::string unitText = "+1";

    bool IsInit() const override { return _isInit; }
    void SetIsInit(bool isInit) override { _isInit = isInit; }
    void Init(Voral::Core::SystemConsumer& ship) override;
    // A raft note, with the default note's icon, over the new raft.
    void ConnectRaftAction(Voral::Core::Raft& selfRaft, Voral::Core::Raft& otherRaft) override;
    // A crew note over the swimmer.
    void UnitConnect(Voral::Units::Unit& unit, Voral::Core::Raft& raft) override;

    void Start() override;
    void OnDestroy() override;

private:
    bool _isInit = false;
    Engine::Ref<Voral::Core::Ship> _ship;
};

}  // namespace InGamePopUps
