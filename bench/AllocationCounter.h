#pragma once
#include <cstdint>

// Counts calls of the global operator new in the benchmark binary, so a benchmark can report how
// many heap allocations one steady-state frame or step makes.
class AllocationCounter {
public:
    static std::uint64_t Count();
};
