/*
 * Ties an object's id to its lifetime and passes destruction requests to the queue.
 */
#include "engine/core/Object.h"

#include "engine/core/DestroyQueue.h"
#include "engine/core/ObjectTable.h"

#include <stdexcept>

namespace Engine {

Object::Object() : _id(ObjectTable::Register(this)) {}

Object::~Object() {
    // Base destructors run last, so lookups by id still find the object while derived destructors
    // run.
    ObjectTable::Unregister(_id);
}

void Object::Destroy(Object* object, float delay) {
    if (object != nullptr) {
        DestroyQueue::Request(object, delay);
    }
}

void Object::DestroyNow() {
    throw std::logic_error("Destroy: this kind of object cannot be destroyed");
}

bool Object::IsAlive(ObjectId id) {
    return ObjectTable::Lookup(id) != nullptr;
}

Object* Object::Find(ObjectId id) {
    return ObjectTable::Lookup(id);
}

}  // namespace Engine
