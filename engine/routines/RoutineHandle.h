#pragma once
#include <cstdint>

namespace Engine {

// Names one started routine; stays valid to ask about after the routine has ended.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: never started

    bool operator==(const RoutineHandle&) const = default;
    // Whether the routine is still running (waiting or executing).
    bool IsRunning() const;
};

}  // namespace Engine
