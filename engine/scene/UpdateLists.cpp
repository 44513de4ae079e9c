/*
 * Calls the components' per-phase methods from one pointer list per phase, where a component's
 * _slots entry holds its index in that list, or a negative number when it is not listed.
 * QueueStart feeds RunStarts, which calls Start and then Register; Run walks one list and finishes
 * with Compact. Indexes hold still during the walk, because Unregister blanks an entry instead of
 * erasing it.
 */
#include "engine/scene/UpdateLists.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {
constexpr std::uint8_t kPhaseBits[UpdateLists::kPhaseCount] = {Detail::kFixedPhase, Detail::kUpdatePhase,
                                                               Detail::kLatePhase};

}  // namespace

void UpdateLists::Register(Component& component) {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        // The slot test makes a second Register harmless: a component already listed in a phase is
        // not added again.
        if ((component._phases & kPhaseBits[phase]) != 0 && component._slots[phase] < 0) {
            component._slots[phase] = static_cast<int>(_lists[phase].size());
            _lists[phase].push_back(&component);
        }
    }
}

void UpdateLists::Unregister(Component& component) {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (component._slots[phase] >= 0) {
            _lists[phase][static_cast<std::size_t>(component._slots[phase])] = nullptr;
            component._slots[phase] = -1;
            _holes[phase] = true;
        }
    }
}

void UpdateLists::QueueStart(Component& component) {
    if (!component._startQueued) {
        component._startQueued = true;
        _starts.emplace_back(&component);
    }
}

void UpdateLists::RunStarts() {
    while (!_starts.empty()) {
        // Start may queue further components. They land in the now empty _starts, so the vector
        // being walked does not change and the outer loop picks them up next round.
        std::swap(_starts, _startsRunning);
        for (Ref<Component>& entry : _startsRunning) {
            Component* component = entry.Get();
            if (component == nullptr) {
                continue;
            }
            component->_startQueued = false;
            // Disabled before its first frame: it is queued again when it comes back.
            if (!component->_live || component->_started) {
                continue;
            }
            // Set before the call, so a component queued again during its own Start is skipped
            // next round.
            component->_started = true;
            Guarded([&] { component->Start(); });
            if (component->_live) {
                Register(*component);
            }
        }
        _startsRunning.clear();
    }
}

void UpdateLists::Run(Phase phase) {
    std::vector<Component*>& list = _lists[phase];
    // A callback may grow the vector, so entries are reached by index: with 3 listed and a fourth
    // added meanwhile, the loop still ends after index 2.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (component == nullptr) {
            continue;
        }
        switch (phase) {
            case kFixed:
                Guarded([&] { component->FixedUpdate(); });
                break;
            case kUpdate:
                Guarded([&] { component->Update(); });
                break;
            default:
                Guarded([&] { component->LateUpdate(); });
                break;
        }
    }
    Compact(phase);
}

std::size_t UpdateLists::Count(Phase phase) const {
    std::size_t count = 0;
    for (const Component* component : _lists[phase]) {
        count += component != nullptr ? 1 : 0;
    }
    return count;
}

void UpdateLists::Clear() {
    for (auto& list : _lists) {
        for (Component* component : list) {
            if (component != nullptr) {
                component->_slots[0] = component->_slots[1] = component->_slots[2] = -1;
            }
        }
        list.clear();
    }
    _starts.clear();
}

void UpdateLists::Compact(Phase phase) {
    if (!_holes[phase]) {
        return;
    }
    _holes[phase] = false;
    std::vector<Component*>& list = _lists[phase];
    // Closes gaps in place and keeps the order: [A, null, C] becomes [A, C], and C's slot goes
    // from 2 to 1.
    std::size_t kept = 0;
    for (Component* component : list) {
        if (component != nullptr) {
            component->_slots[phase] = static_cast<int>(kept);
            list[kept++] = component;
        }
    }
    list.resize(kept);
}

}  // namespace Engine
