#pragma once
#include "engine/math/Vector.h"

namespace Voral::Core {

class Container;

// An occupant of a raft's container: a unit or a building.
class IPlacable {
public:
    virtual ~IPlacable() = default;

    // Sends the occupant towards `place`, in the ship's local space.
    virtual void MoveTo(Engine::Vector3 place) = 0;
    virtual Container* CurrentContainer() const = 0;
    // Releases the previous container, keeps `container` and, unless it is null, registers the
    // occupant in it. Implementations call Reassign.
    virtual void SetCurrentContainer(Container* container) = 0;

protected:
    // The contract of SetCurrentContainer for an occupant that keeps its container in `current`.
    static void Reassign(IPlacable& self, Container*& current, Container* next);
};

}  // namespace Voral::Core
