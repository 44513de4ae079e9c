/*
 * Stores a class's methods and fields as callables in two maps keyed by name. Empty callables are
 * refused on entry, so a non-null result of FindMethod or FindField can be called.
 */
#include "engine/interop/JavaClassBinding.h"

#include <stdexcept>

namespace Engine {

JavaClassBinding& JavaClassBinding::StaticMethod(std::string name, Method method) {
    if (!method) {
        throw std::logic_error("JavaClassBinding: method " + name + " has no implementation");
    }
    _methods[std::move(name)] = std::move(method);
    return *this;
}

JavaClassBinding& JavaClassBinding::StaticField(std::string name, Field field) {
    if (!field) {
        throw std::logic_error("JavaClassBinding: field " + name + " has no getter");
    }
    _fields[std::move(name)] = std::move(field);
    return *this;
}

JavaClassBinding& JavaClassBinding::StaticField(std::string name, JavaValue value) {
    // The value is copied into a getter, so constant and computed fields are read the same way.
    return StaticField(std::move(name), Field([value] { return value; }));
}

// The pointer leads into the map, whose nodes stay put when other names are added; registering the
// same name again overwrites the function it points to.
const JavaClassBinding::Method* JavaClassBinding::FindMethod(std::string_view name) const {
    const auto it = _methods.find(name);
    return it != _methods.end() ? &it->second : nullptr;
}

const JavaClassBinding::Field* JavaClassBinding::FindField(std::string_view name) const {
    const auto it = _fields.find(name);
    return it != _fields.end() ? &it->second : nullptr;
}

}  // namespace Engine
