#pragma once
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/TypeCast.h"

namespace Engine {

// Identity of a live engine object: a slot in the object table and the generation it had when the
// object was made. A destroyed object's slot gets a new generation, so old ids stop matching.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never belongs to a live object

    bool operator==(const ObjectId&) const = default;
};

// Base of everything that lives in a scene (game objects and components), and of the few plain
// objects that others hold by handle (a ship's battle system). Not copyable: identity is the
// object itself, reached from elsewhere through Ref<T>.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    ObjectId Id() const { return _id; }

    // The number of this object's dynamic type, for TypeCast; taken on first use, so not from
    // inside a constructor.
    std::uint32_t DynamicType() const {
        if (_type == TypeNumber::kNone) {
            _type = TypeNumber::Of(typeid(*this));
        }
        return _type;
    }
    // This object as a T, or null: what dynamic_cast answers, asked once per dynamic type.
    template <class T>
    T* As() {
        return TypeCast<T, Object>::Apply(this, DynamicType());
    }
    template <class T>
    const T* As() const {
        return const_cast<Object*>(this)->As<const T>();
    }

    // True once Destroy was asked for; the object still exists until the destruction runs.
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Deferred destruction: the object goes at the end of the frame, or `delay` seconds of scaled
    // time later. A game object takes its components and children with it.
    static void Destroy(Object* object, float delay = 0.0f);

    // Whether the id still names a live object.
    static bool IsAlive(ObjectId id);
    // The live object with that id, or null.
    static Object* Find(ObjectId id);

protected:
    // Destroys the object at once, running whatever callbacks its kind owes. Called by the
    // destroy queue at the end of the frame; kinds that can be destroyed override it.
    virtual void DestroyNow();

private:
    friend class DestroyQueue;
    ObjectId _id;
    std::string _name;
    mutable std::uint32_t _type = TypeNumber::kNone;
    bool _destroyRequested = false;
};

}  // namespace Engine
