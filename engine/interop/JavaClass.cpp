/*
 * Keeps a process-wide table of class bindings and calls into them by name. Find gives a handle
 * that shares the binding, Invoke and Read look up a member and run it, and the typed calls pass
 * the answer through Expect. A missing member or a std::exception is logged and becomes an empty
 * optional, which Expect turns into a default value. The mutex guards the table only, not the
 * calls made through a handle.
 */
#include "engine/interop/JavaClass.h"

#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/log/Log.h"

namespace Engine {

namespace {

struct Registry {
    std::mutex mutex;
    // The transparent std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<const JavaClassBinding>, std::less<>> classes;
};

// Built on first use, so bindings can be registered even from static initialisers elsewhere.
Registry& Classes() {
    static Registry registry;
    return registry;
}

// The cases follow the order of the alternatives in JavaValue, so a change there must be matched
// here; index 4, bool, falls to the default.
const char* JavaTypeName(const JavaValue& value) {
    switch (value.index()) {
        case 0:
            return "void";
        case 1:
            return "a String";
        case 2:
            return "an int";
        case 3:
            return "a float";
        default:
            return "a boolean";
    }
}

template <class T>
const char* Wanted() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "a String";
    } else if constexpr (std::is_same_v<T, int>) {
        return "an int";
    } else if constexpr (std::is_same_v<T, float>) {
        return "a float";
    } else {
        return "a boolean";
    }
}

}  // namespace

void JavaClass::Register(std::shared_ptr<JavaClassBinding> binding) {
    if (!binding || binding->ClassName().empty()) {
        throw std::logic_error("JavaClass: a binding needs a class name");
    }
    Registry& registry = Classes();
    std::lock_guard lock(registry.mutex);
    const std::string name = binding->ClassName();
    registry.classes[name] = std::move(binding);
}

void JavaClass::Unregister(std::string_view className) {
    Registry& registry = Classes();
    std::lock_guard lock(registry.mutex);
    const auto it = registry.classes.find(className);
    if (it != registry.classes.end()) {
        registry.classes.erase(it);
    }
}

std::optional<JavaClass> JavaClass::Find(std::string_view className) {
    Registry& registry = Classes();
    std::lock_guard lock(registry.mutex);
    const auto it = registry.classes.find(className);
    if (it == registry.classes.end()) {
        return std::nullopt;
    }
    return JavaClass(it->second);
}

// An empty optional means the method was absent or threw, while a void method answers a monostate
// inside a filled one. The registry lock is not held here, so a bound method may itself call Find
// or Register without deadlocking.
std::optional<JavaValue> JavaClass::Invoke(std::string_view method, const JavaArgs& arguments) const {
    const JavaClassBinding::Method* found = _binding->FindMethod(method);
    if (found == nullptr) {
        Log::Error("Java: " + Name() + " has no static method " + std::string(method));
        return std::nullopt;
    }
    try {
        return (*found)(arguments);
    } catch (const std::exception& error) {
        Log::Error("Java: " + Name() + "." + std::string(method) + " failed: " + error.what());
        return std::nullopt;
    }
}

std::optional<JavaValue> JavaClass::Read(std::string_view field) const {
    const JavaClassBinding::Field* found = _binding->FindField(field);
    if (found == nullptr) {
        Log::Error("Java: " + Name() + " has no static field " + std::string(field));
        return std::nullopt;
    }
    try {
        // The getter runs on every read, so a field's value can change between reads.
        return (*found)();
    } catch (const std::exception& error) {
        Log::Error("Java: reading " + Name() + "." + std::string(field) + " failed: " + error.what());
        return std::nullopt;
    }
}

template <class T>
T JavaClass::Expect(const std::optional<JavaValue>& value, std::string_view member) const {
    // Invoke or Read has already logged the cause, so no second message is written.
    if (!value) {
        return T{};
    }
    // The type must match exactly, with no numeric conversion: an int 3 answered to
    // CallStaticFloat is logged as "an int, not a float" and gives 0.
    if (const T* result = std::get_if<T>(&*value)) {
        return *result;
    }
    Log::Error("Java: " + Name() + "." + std::string(member) + " gave " + JavaTypeName(*value) + ", not " +
               Wanted<T>());
    return T{};
}

void JavaClass::CallStatic(std::string_view method, const JavaArgs& arguments) const {
    // The answer is dropped whatever its type, so a method that returns something can be called
    // this way without a type error.
    Invoke(method, arguments);
}

int JavaClass::CallStaticInt(std::string_view method, const JavaArgs& arguments) const {
    return Expect<int>(Invoke(method, arguments), method);
}

float JavaClass::CallStaticFloat(std::string_view method, const JavaArgs& arguments) const {
    return Expect<float>(Invoke(method, arguments), method);
}

bool JavaClass::CallStaticBool(std::string_view method, const JavaArgs& arguments) const {
    return Expect<bool>(Invoke(method, arguments), method);
}

std::string JavaClass::CallStaticString(std::string_view method, const JavaArgs& arguments) const {
    return Expect<std::string>(Invoke(method, arguments), method);
}

int JavaClass::GetStaticInt(std::string_view field) const {
    return Expect<int>(Read(field), field);
}

float JavaClass::GetStaticFloat(std::string_view field) const {
    return Expect<float>(Read(field), field);
}

bool JavaClass::GetStaticBool(std::string_view field) const {
    return Expect<bool>(Read(field), field);
}

std::string JavaClass::GetStaticString(std::string_view field) const {
    return Expect<std::string>(Read(field), field);
}

}  // namespace Engine
