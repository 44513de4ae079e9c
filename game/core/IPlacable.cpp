#include "game/core/IPlacable.h"

#include "game/core/Container.h"

namespace Voral::Core {

void IPlacable::Reassign(IPlacable& self, Container*& current, Container* next) {
    // Only release a container that still names this occupant: another may have been put there
    // since.
    if (current != nullptr && current->_placable == &self) {
        current->_placable = nullptr;
    }
    current = next;
    if (next != nullptr) {
        next->_placable = &self;
    }
}

}  // namespace Voral::Core
