#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Core {

// Base of most ship systems: keeps the owning ship and an "is set up" flag for the system's own use.
// Systems are made without arguments.
class AbstractShipSystem : public virtual IShipSystem {
public:
    bool IsInit() const override { return _isInit; }
    void SetIsInit(bool isInit) override { _isInit = isInit; }
    // Stores the owner; systems that override it call this first.
    void Init(SystemConsumer& ship) override { _systemConsumer = &ship; }

protected:
    // The owner, which outlives its systems.
    SystemConsumer* _systemConsumer = nullptr;

private:
    bool _isInit = false;
};

}  // namespace Voral::Core
