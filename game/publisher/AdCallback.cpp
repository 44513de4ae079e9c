/*
 * Runs a stored function only while its owner, if it has one, still exists, and refuses an owned
 * callback built without one.
 */
#include "game/publisher/AdCallback.h"

#include <stdexcept>

namespace Orix {

bool AdCallback::operator()() const {
    if (!IsLive()) {
        return false;
    }
    _function();
    return true;
}

void AdCallback::RequireOwner() const {
    if (_owner.Id().generation == 0) {
        throw std::logic_error("AdCallback: an owned callback needs an owner");
    }
}

}  // namespace Orix
