/*
 * Holds the table of ship system types, searchable by key string and by C++ type. Add fills it
 * during static initialisation, and the lookups return pointers to the stored entries, which stay
 * valid until the table is destroyed at program exit. Nothing removes an entry.
 */
#include "game/core/ShipSystemRegistry.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace Voral::Core {

namespace {
struct Entries {
    // Owned one by one so that handles stay put while registrations come in.
    std::vector<std::unique_ptr<SystemType>> types;
    // The transparent comparator lets Find search with a string_view without building a
    // std::string.
    std::map<std::string, const SystemType*, std::less<>> byKey;
    std::map<std::type_index, const SystemType*> byId;
};

// Built on first use: registrations run from static initialisers in any order.
Entries& Registered() {
    static Entries entries;
    return entries;
}
}  // namespace

const SystemType& ShipSystemRegistry::Add(SystemType type) {
    Entries& entries = Registered();
    // Taken now because type is moved from further down.
    const std::string key = type.Key();
    // Both checks come before the first insert, so a rejected type leaves the table unchanged. An
    // exception that escapes a static initialiser ends the program, so a duplicate shows at
    // start-up.
    if (entries.byKey.contains(key)) {
        throw std::logic_error("Ship system type registered twice: " + key);
    }
    if (entries.byId.contains(type.Id)) {
        throw std::logic_error("Ship system registered under two names: " + key);
    }
    const SystemType& added = *entries.types.emplace_back(std::make_unique<SystemType>(std::move(type)));
    entries.byKey.emplace(key, &added);
    entries.byId.emplace(added.Id, &added);
    return added;
}

const SystemType* ShipSystemRegistry::Find(std::string_view key) {
    const Entries& entries = Registered();
    const auto found = entries.byKey.find(key);
    return found != entries.byKey.end() ? found->second : nullptr;
}

const SystemType* ShipSystemRegistry::FindById(std::type_index id) {
    const Entries& entries = Registered();
    const auto found = entries.byId.find(id);
    return found != entries.byId.end() ? found->second : nullptr;
}

void ShipSystemRegistry::Unregistered(const char* typeName) {
    throw std::logic_error(std::string("Ship system type not registered: ") + typeName);
}

}  // namespace Voral::Core
