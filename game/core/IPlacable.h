#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Voral::Core {

class Container;

// An occupant of a raft's container: a unit or a building. Implemented by engine objects only, so
// that the container can hold its occupant by an Engine::Ref.
class IPlacable {
public:
    virtual ~IPlacable() = default;

    // Sends the occupant towards `place`, in the ship's local space.
    virtual void MoveTo(Engine::Vector3 place) = 0;
    // The occupied container, or null when there is none or its raft is gone.
    virtual Container* CurrentContainer() const = 0;
    // Releases the previous container, keeps `container` and, unless it is null, registers the
    // occupant in it. Implementations call Reassign.
    virtual void SetCurrentContainer(Container* container) = 0;

protected:
    // The contract of SetCurrentContainer for the occupant `self` that keeps its container in
    // `current`.
    static void Reassign(const Engine::Ref<IPlacable>& self, Engine::Ref<Container>& current,
                         Container* next);
};

}  // namespace Voral::Core
