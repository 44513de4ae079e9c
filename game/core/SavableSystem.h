#pragma once
#include <string>

#include "engine/json/JsonReader.h"
#include "game/core/SystemType.h"

namespace Voral::Core {

// One entry of a vessel's saved system list: the type by its names, resolved through the
// ship-system registry on first use.
class SavableSystem {
public:
    SavableSystem() = default;
    explicit SavableSystem(const SystemType& savedType);
    SavableSystem(std::string name, std::string fullName, std::string module);

    std::string Name;      // informational
    std::string FullName;  // e.g. Voral.Core.MovementSystem
    std::string Module;    // e.g. Voral.Core

    // The type named by "FullName, Module", or null when the registry has none by that name.
    const SystemType* SavedType() const;
    // The resolved type's registry key. Throws std::logic_error when the record does not resolve.
    std::string NameToCreate() const;

    // Members "Name", "FullName" and "Module".
    void ReadJson(Engine::JsonReader& reader);

private:
    mutable const SystemType* _savedType = nullptr;
};

}  // namespace Voral::Core
