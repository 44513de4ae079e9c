/*
 * Keeps a vessel's systems in two parallel vectors, the pointers and their type numbers, which
 * must grow and shrink together because lookups pair them by index. Awake turns the saved records
 * into systems, and every way of adding one ends in Join. Systems created here are also held in
 * the owning list; those passed in by reference are not.
 */
#include "game/core/SystemConsumer.h"

#include <algorithm>
#include <typeinfo>

#include "game/core/IUpdateableSystem.h"
#include "game/core/ShipSystemRegistry.h"

namespace Voral::Core {

SystemConsumer::SystemConsumer(std::vector<SavableSystem> savedSystems)
    : SavedSystems(std::move(savedSystems)) {}

SystemConsumer::~SystemConsumer() = default;

void SystemConsumer::Awake() {
    for (const SavableSystem& record : SavedSystems) {
        // The record's own text may differ from the registry's spelling of the type it resolves to;
        // the registry key is what the ship creates by.
        const SystemType* type = ShipSystemRegistry::Find(record.NameToCreate());
        AddSystem(*type);
    }
}

void SystemConsumer::OnDestroy() {
    OnShipDestroy.Raise();
}

void SystemConsumer::AddSystem(const SystemType& type) {
    // The test is for the exact dynamic type, unlike AddSystem<T>, which also accepts a derived
    // system as already present.
    const bool present =
        std::any_of(_shipSystems.begin(), _shipSystems.end(),
                    [&](const IShipSystem* system) { return std::type_index(typeid(*system)) == type.Id; });
    if (present) {
        return;
    }
    IShipSystem& system = *_ownedSystems.emplace_back(type.Create());
    Join(system);
}

void SystemConsumer::AddSystem(IShipSystem& system) {
    Join(system);
}

void SystemConsumer::RemoveSystem(IShipSystem& system) {
    // Walks backwards so that erasing an entry does not shift those still to be checked; a system
    // that joined twice loses both entries.
    for (std::size_t i = _shipSystems.size(); i-- > 0;) {
        if (_shipSystems[i] == &system) {
            _shipSystems.erase(_shipSystems.begin() + static_cast<std::ptrdiff_t>(i));
            _systemTypes.erase(_systemTypes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (const auto* updateable = dynamic_cast<const IUpdateableSystem*>(&system)) {
        OnUpdateSystem.Remove(*updateable);
    }
}

void SystemConsumer::Join(IShipSystem& system) {
    _shipSystems.push_back(&system);
    _systemTypes.push_back(Engine::TypeNumber::Of(typeid(system)));
    // The system is already listed when Init runs, so lookups made from Init can find it. It
    // enters the update chain only afterwards: a system that Init itself joins is prepended
    // earlier and therefore runs after this one.
    system.Init(*this);
    if (auto* updateable = dynamic_cast<IUpdateableSystem*>(&system)) {
        OnUpdateSystem.Prepend(*updateable);
    }
}

void SystemConsumer::AddSystemToSave(const SystemType& type) {
    if (SavedSystems.capacity() == 0) {
        SavedSystems.reserve(10);
    }
    SavedSystems.emplace_back(type);
}

bool SystemConsumer::ContainType(const SystemType& type) const {
    // Compares addresses, so `type` must be the registry's own entry and not a copy of it.
    return std::any_of(SavedSystems.begin(), SavedSystems.end(),
                       [&](const SavableSystem& record) { return record.SavedType() == &type; });
}

}  // namespace Voral::Core
