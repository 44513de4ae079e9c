#pragma once
#include <exception>

#include "engine/log/Log.h"

namespace Engine {

// Runs a call the engine makes into game code. A failing call must not stop the frame: its fault
// is logged as an error and the rest of the frame still runs, as the game expects of its engine.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

}  // namespace Engine
