#include "game/core/SystemUpdate.h"

#include "game/core/IUpdateableSystem.h"

#include <vector>

namespace Voral::Core {

void SystemUpdate::Remove(const IUpdateableSystem& system) {
    std::erase(_calls, &system);
}

void SystemUpdate::Invoke() const {
    // By index and re-reading the vector each time: a system joining meanwhile may move the
    // storage, and lands past the entries still to be called.
    for (std::size_t i = _calls.size(); i-- > 0;) {
        _calls[i]->SystemUpdateAction();
    }
}

}  // namespace Voral::Core
