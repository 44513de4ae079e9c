/*
 * Maps a saved system record to its registered type and from there to the registry key. SavedType
 * caches a successful lookup, and NameToCreate relies on it.
 */
#include "game/core/SavableSystem.h"

#include <stdexcept>

#include "game/core/ShipSystemRegistry.h"

namespace Voral::Core {

// Keeps the address of savedType, which therefore has to outlive this record.
SavableSystem::SavableSystem(const SystemType& savedType)
    : Name(savedType.Name), FullName(savedType.FullName), Module(savedType.Module), _savedType(&savedType) {}

SavableSystem::SavableSystem(std::string name, std::string fullName, std::string module)
    : Name(std::move(name)), FullName(std::move(fullName)), Module(std::move(module)) {}

const SystemType* SavableSystem::SavedType() const {
    // A miss is not cached, so a type registered later is still found on the next call.
    if (_savedType == nullptr) {
        _savedType = ShipSystemRegistry::Find(FullName + ", " + Module);
    }
    return _savedType;
}

std::string SavableSystem::NameToCreate() const {
    const SystemType* type = SavedType();
    if (type == nullptr) {
        throw std::logic_error("Could not load the saved ship system type '" + FullName + ", " + Module +
                               "'");
    }
    return type->Key();
}

void SavableSystem::ReadJson(Engine::JsonReader& reader) {
    reader.Read("Name", Name);
    reader.Read("FullName", FullName);
    reader.Read("Module", Module);
    // The cached type belonged to the old names; kept, it would hide the ones just read.
    _savedType = nullptr;
}

}  // namespace Voral::Core
