#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "game/core/IShipSystem.h"
#include "game/core/SystemType.h"

namespace Voral::Core {

// Every ship-system type that saved vessel data can name, by "FullName, Module". Each system
// registers itself next to its definition with a static Registration, so a system that exists can
// always be named in data. Entries live for the whole process.
class ShipSystemRegistry {
public:
    template <class T>
    static const SystemType& Register(std::string fullName, std::string module);

    // The type saved as "FullName, Module", or null when there is none.
    static const SystemType* Find(std::string_view key);
    // The registered type of T, or null.
    template <class T>
    static const SystemType* FindType() {
        return FindById(std::type_index(typeid(T)));
    }
    // Throws std::logic_error when T was never registered.
    template <class T>
    static const SystemType& TypeOf();

    template <class T>
    struct Registration {
        Registration(std::string fullName, std::string module) {
            Register<T>(std::move(fullName), std::move(module));
        }
    };

private:
    // Throws std::logic_error for a key or a C++ type registered twice.
    static const SystemType& Add(SystemType type);
    static const SystemType* FindById(std::type_index id);
    [[noreturn]] static void Unregistered(const char* typeName);
};

template <class T>
const SystemType& ShipSystemRegistry::Register(std::string fullName, std::string module) {
    static_assert(std::is_base_of_v<IShipSystem, T>, "only ship systems can be named in vessel data");
    static_assert(std::is_default_constructible_v<T>, "ship systems are made without arguments");
    const std::size_t dot = fullName.rfind('.');
    std::string name = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    return Add(SystemType{std::move(name), std::move(fullName), std::move(module), std::type_index(typeid(T)),
                          []() -> std::unique_ptr<IShipSystem> { return std::make_unique<T>(); }});
}

template <class T>
const SystemType& ShipSystemRegistry::TypeOf() {
    const SystemType* type = FindType<T>();
    if (type == nullptr) {
        Unregistered(typeid(T).name());
    }
    return *type;
}

}  // namespace Voral::Core
