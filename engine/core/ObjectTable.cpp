#include "engine/core/ObjectTable.h"

#include <cassert>

namespace Engine {

namespace {
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
std::size_t liveCount = 0;
}  // namespace

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never handed out, so a default id is dead
    return slots;
}

ObjectId ObjectTable::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    ++liveCount;
    return {index, slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
    auto& slots = Slots();
    assert(id.slot < slots.size() && slots[id.slot].generation == id.generation && "unknown object id");
    Slot& slot = slots[id.slot];
    slot.object = nullptr;
    // Generation 0 is reserved for "never alive", so skip it when the counter wraps.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    FreeSlots().push_back(id.slot);
    --liveCount;
}

std::size_t ObjectTable::LiveCount() {
    return liveCount;
}

}  // namespace Engine
