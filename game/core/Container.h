#pragma once
#include "engine/math/Vector.h"

namespace Voral::Core {

class IPlacable;

// A slot on a raft's deck that holds at most one occupant. The occupant is written only through
// the occupant's own SetCurrentContainer.
class Container {
public:
    explicit Container(Engine::Vector3 offeset) : Offeset(offeset) {}

    // Where the occupant stands, relative to the raft's Position.
    Engine::Vector3 Offeset;

    IPlacable* Placable() const { return _placable; }
    bool IsEmpty() const { return _placable == nullptr; }

    // False, changing nothing, when occupied. Otherwise makes this the placable's container and
    // sends it to `position` + Offeset.
    bool TryPlaceTo(IPlacable& placable, Engine::Vector3 position);

private:
    friend class IPlacable;
    IPlacable* _placable = nullptr;
};

}  // namespace Voral::Core
