/*
 * Works on a request through its shared atomic flags; an empty handle ignores Cancel and is never
 * pending.
 */
#include "engine/net/HttpRequestHandle.h"

#include "engine/net/HttpRequestState.h"

namespace Engine {

void HttpRequestHandle::Cancel() {
    if (_state) {
        _state->cancelled = true;
    }
}

bool HttpRequestHandle::IsPending() const {
    return _state && !_state->cancelled && !_state->settled;
}

}  // namespace Engine
