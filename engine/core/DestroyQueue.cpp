#include "engine/core/DestroyQueue.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace Engine {

std::vector<DestroyQueue::Entry>& DestroyQueue::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void DestroyQueue::Request(Object* object, float delay) {
    if (delay > 0.0f) {
        Entries().push_back({object->Id(), Time::Elapsed() + delay});
        return;
    }
    // Asking twice changes nothing; a pending delayed request is simply overtaken.
    if (!object->_destroyRequested) {
        object->_destroyRequested = true;
        Entries().push_back({object->Id(), -1.0});
    }
}

void DestroyQueue::Flush(double now) {
    auto& entries = Entries();
    // Destructions may request more; keep going until nothing due is left. Index loop because
    // the vector grows while we walk it.
    bool destroyedAny = true;
    while (destroyedAny) {
        destroyedAny = false;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].due > now) {
                continue;
            }
            const ObjectId id = entries[i].id;
            entries[i].id = ObjectId{};
            if (Object* object = Object::Find(id)) {
                object->DestroyNow();
                destroyedAny = true;
            }
        }
        std::erase_if(entries, [](const Entry& e) { return e.id.generation == 0; });
    }
}

void DestroyQueue::Clear() {
    Entries().clear();
}

bool DestroyQueue::Empty() {
    return Entries().empty();
}

}  // namespace Engine
