#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// The process-wide table behind ObjectId: one slot per live object, reused with a new generation
// once the object is gone. Main thread only.
class ObjectTable {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Lookup(ObjectId id) {
        const auto& slots = Slots();
        if (id.slot >= slots.size()) {
            return nullptr;
        }
        const Slot& slot = slots[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
};

}  // namespace Engine
