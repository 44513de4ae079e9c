#include "game/core/IPlacable.h"

#include "game/core/Container.h"

namespace Voral::Core {

void IPlacable::Reassign(const Engine::Ref<IPlacable>& self, Engine::Ref<Container>& current,
                         Container* next) {
    // Only release a container that still names this occupant: another may have been put there
    // since. A container whose raft is gone has nothing left to release.
    Container* previous = current.Get();
    if (previous != nullptr && previous->_placable == self) {
        previous->_placable.Reset();
    }
    current = next;
    if (next != nullptr) {
        next->_placable = self;
    }
}

}  // namespace Voral::Core
