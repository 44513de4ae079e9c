#pragma once

namespace Voral::Core {

class SystemConsumer;

// A pluggable part of a ship. The ship calls Init once, right after the system joined it; a
// system can then find itself and every system that joined before it, none that joined later.
class IShipSystem {
public:
    virtual ~IShipSystem() = default;

    // The system's own "set up" flag; the ship never reads it.
    virtual bool IsInit() const = 0;
    virtual void SetIsInit(bool isInit) = 0;
    virtual void Init(SystemConsumer& ship) = 0;
};

}  // namespace Voral::Core
