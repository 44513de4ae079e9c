/*
 * Seats an occupant in a free slot: the occupant links both sides itself, then is sent there.
 */
#include "game/core/Container.h"

#include "game/core/IPlacable.h"

namespace Voral::Core {

bool Container::TryPlaceTo(IPlacable& placable, Engine::Vector3 position) {
    if (!IsEmpty()) {
        return false;
    }
    placable.SetCurrentContainer(this);
    placable.MoveTo(position + Offeset);
    return true;
}

}  // namespace Voral::Core
