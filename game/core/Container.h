#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Voral::Core {

class IPlacable;

// A slot on a raft's deck that holds at most one occupant. The occupant is written only through
// the occupant's own SetCurrentContainer. Both sides hold the other by an Engine::Ref: a slot whose
// occupant is destroyed is empty again, and an occupant whose raft is destroyed holds no slot.
class Container : public Engine::Object {
public:
    Container() = default;
    explicit Container(Engine::Vector3 offeset) : Offeset(offeset) {}

    // Where the occupant stands, relative to the raft's Position.
    Engine::Vector3 Offeset{0.0f};

    IPlacable* Placable() const { return _placable.Get(); }
    bool IsEmpty() const { return !_placable; }

    // False, changing nothing, when occupied. Otherwise makes this the placable's container and
    // sends it to `position` + Offeset.
    bool TryPlaceTo(IPlacable& placable, Engine::Vector3 position);

private:
    friend class IPlacable;
    Engine::Ref<IPlacable> _placable;
};

}  // namespace Voral::Core
