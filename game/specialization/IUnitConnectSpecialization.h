#pragma once

namespace Voral::Units {
class Unit;
}

namespace Voral::TileSpecialization {

// A building told that `unit` has joined its ship.
class IUnitConnectSpecialization {
public:
    virtual ~IUnitConnectSpecialization() = default;
    virtual void OnUnitConnect(Units::Unit& unit) = 0;
};

}  // namespace Voral::TileSpecialization
