#pragma once
#include "game/core/IUpdateableSystem.h"

namespace Voral::Core {
class MovementSystem;
}

namespace Voral::Utility {

// Keeps its ship from ever moving by itself: every step, before the movement system (which joined
// earlier and so runs later), it switches the ship's movement off.
class LockMoveSystem : public Core::IUpdateableSystem {
public:
    bool IsInit() const override { return _isInit; }
    void SetIsInit(bool isInit) override { _isInit = isInit; }
    // The ship's MovementSystem must have joined before.
    void Init(Core::SystemConsumer& ship) override;
    void SystemUpdateAction() override;

private:
    Core::MovementSystem* _movement = nullptr;
    bool _isInit = false;
};

}  // namespace Voral::Utility
