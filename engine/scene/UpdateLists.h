#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Component;

// The components that take part in each per-frame phase, in registration order, and the ones
// waiting for their Start. A component is listed while it is live (enabled in an active object)
// and started. Removal leaves a hole that is closed after the phase, so a phase may enable,
// disable or destroy components while it runs; components registered during a phase wait for the
// next run of that phase.
class UpdateLists {
public:
    enum Phase { kFixed = 0, kUpdate = 1, kLate = 2, kPhaseCount = 3 };

    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    // Runs Start for every queued component that is still live, including ones queued meanwhile.
    void RunStarts();
    void Run(Phase phase);
    std::size_t Count(Phase phase) const;
    void Clear();

private:
    void Compact(Phase phase);

    std::vector<Component*> _lists[kPhaseCount];
    bool _holes[kPhaseCount] = {false, false, false};
    std::vector<Ref<Component>> _starts;
    std::vector<Ref<Component>> _startsRunning;
};

}  // namespace Engine
