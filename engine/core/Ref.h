#pragma once
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace Engine {

// Weak handle to an engine object (or to an interface that an engine object implements). It tests
// false once its target has been destroyed, which is what "no longer exists" means in the game.
// Trivially copyable; checking it is one table lookup.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target) {        // NOLINT(google-explicit-constructor)
        if (target != nullptr) {
            _target = target;
            _id = AsObject(target)->Id();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : _target(other.Get()), _id(_target != nullptr ? other.Id() : ObjectId{}) {}

    // The target, or null once it is gone.
    T* Get() const { return ObjectTable::Lookup(_id) != nullptr ? _target : nullptr; }
    explicit operator bool() const { return ObjectTable::Lookup(_id) != nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    ObjectId Id() const { return _id; }
    void Reset() { *this = Ref(); }

    // Same target (two dead handles to different targets are still different).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id == other.Id();
    }
    bool operator==(std::nullptr_t) const { return !*this; }

    // A handle of another type to the same target, null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            T* target = Get();
            return Ref<U>(target != nullptr ? static_cast<Object*>(target)->template As<U>() : nullptr);
        } else {
            return Ref<U>(dynamic_cast<U*>(Get()));
        }
    }

private:
    static Object* AsObject(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            Object* object = dynamic_cast<Object*>(target);
            if (object == nullptr) {
                throw std::logic_error("Ref: target is not an engine object");
            }
            return object;
        }
    }

    T& Checked() const {
        T* target = Get();
        if (target == nullptr) {
            throw std::logic_error("Ref: the object has been destroyed");
        }
        return *target;
    }

    T* _target = nullptr;
    ObjectId _id;
};

}  // namespace Engine
