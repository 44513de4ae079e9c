#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}
namespace Voral::Battle {
class BattleSystem;
}

namespace Voral::BossModule {

// The shield its towers hold over the boss: every physics step the ship on this object can be
// engaged exactly when no tower is left, whatever else switched its battle system meanwhile.
// Each tower that falls calls Unlock; the last one takes the shield down.
class BossPowerShild : public Engine::Component {
public:
    // The shield's scene object, hidden when the last tower falls.
    Engine::Ref<Engine::GameObject> _shild;
    // The towers still standing.
    int PowerTowerCount = 0;

    void Start() override;
    void FixedUpdate() override;
    void Unlock();

private:
    Engine::Ref<Battle::BattleSystem> _battleSystem;
};

}  // namespace Voral::BossModule
