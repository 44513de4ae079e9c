#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// Deferred destruction. Requests are kept until the end of the frame (or until their delay in
// scaled time has passed), then the objects are destroyed in request order. Objects destroyed in
// the meantime by other means are looked up again by id and skipped.
class DestroyQueue {
public:
    static void Request(Object* object, float delay);
    // Destroys everything that is due at scaled time `now`, including what those destructions
    // request in turn.
    static void Flush(double now);
    static void Clear();
    static bool Empty();

private:
    struct Entry {
        ObjectId id;
        double due;  // scaled time; negative means "this frame"
    };
    static std::vector<Entry>& Entries();
};

}  // namespace Engine
