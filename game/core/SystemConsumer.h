#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/TypeCast.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/core/IShipSystem.h"
#include "game/core/SavableSystem.h"
#include "game/core/SystemType.h"
#include "game/core/SystemUpdate.h"

namespace Voral::Core {

class Raft;

// The container of a vessel's ship systems, on the vessel's root object. Systems join in order;
// each is initialised the moment it joins, and updateable ones join the front of the per-step
// chain. Only a system that is a scene component of its own ever leaves, when it is destroyed. Lookups are
// linear scans with a type test: a system is a T when it is a T or derives from it. The test is a
// table read by the system's dynamic type number, taken as it joins, so that lookups every step
// stay cheap.
class SystemConsumer : public Engine::Component {
public:
    using RaftConnect = std::function<void(Raft& selfRaft, Raft& otherRaft)>;

    explicit SystemConsumer(std::vector<SavableSystem> savedSystems = {});
    ~SystemConsumer() override;

    // Where a raft of this ship reports a touch with another raft; installed when the ship object
    // is created and required by its first frame.
    RaftConnect OnRaftConnect;
    // The per-physics-step calls, one per updateable system, newest first.
    SystemUpdate OnUpdateSystem;
    // Raised when the vessel's object is being destroyed, while every system still exists.
    Engine::Event<> OnShipDestroy;
    // The system types this vessel carries, created in this order on creation.
    std::vector<SavableSystem> SavedSystems;

    // The first system that is a T, or a new T joined at the end.
    template <class T>
    T& AddSystem();
    // Makes and joins a system of exactly this type, unless one is already there.
    void AddSystem(const SystemType& type);
    // Joins `system`, even if it is already there (it is then initialised again). The ship does not
    // own it: the caller keeps it alive as long as the ship, as a scene component on the vessel's
    // object does.
    void AddSystem(IShipSystem& system);
    // Forgets a system joined with AddSystem(IShipSystem&) that is going away before the ship.
    void RemoveSystem(IShipSystem& system);

    // The first system that is a T; throws "No such system in ship" when there is none.
    template <class T>
    T& GetSystem() const;
    // Every system that is a T, in joining order, in a new list; throws "Now such systems in ship"
    // when there is none. For event moments, never per step.
    template <class T>
    std::vector<T*> GetSystems() const;
    // Calls `action` with every system that is a T, as GetSystems would list them (a system that
    // joins meanwhile waits for the next call), through lists the ship keeps for it, so an event
    // moment allocates nothing once they have grown; throws as GetSystems does when there is none.
    template <class T, class Action>
    void ForEachSystem(Action action) const;
    template <class T>
    bool HasSystem() const {
        return Find<T>() != nullptr;
    }
    std::span<IShipSystem* const> Systems() const { return _shipSystems; }
    // The system at `index` of Systems() as a T, or null.
    template <class T>
    T* SystemAs(std::size_t index) const {
        return Engine::TypeCast<T, IShipSystem>::Apply(_shipSystems[index], _systemTypes[index]);
    }

    // Design-time editing of SavedSystems: appends a record without a duplicate check, and tells
    // whether a record resolves to the type.
    void AddSystemToSave(const SystemType& type);
    bool ContainType(const SystemType& type) const;

    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    T* Find() const;
    void Join(IShipSystem& system);

    std::vector<IShipSystem*> _shipSystems;
    std::vector<std::uint32_t> _systemTypes;  // the dynamic type number of each of _shipSystems
    std::vector<std::unique_ptr<IShipSystem>> _ownedSystems;
    // ForEachSystem's lists of matches, one per call in progress (an action may raise another
    // event moment); a deque, so that a deeper call's new list leaves the others where they are.
    mutable std::deque<std::vector<void*>> _matches;
    mutable std::size_t _matchesInUse = 0;
};

template <class T>
T* SystemConsumer::Find() const {
    for (std::size_t i = 0; i < _shipSystems.size(); ++i) {
        if (T* found = SystemAs<T>(i)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T& SystemConsumer::AddSystem() {
    static_assert(std::is_base_of_v<IShipSystem, T>, "AddSystem needs a ship system");
    if (T* present = Find<T>()) {
        return *present;
    }
    auto created = std::make_unique<T>();
    T& system = *created;
    _ownedSystems.push_back(std::move(created));
    Join(system);
    return system;
}

template <class T>
T& SystemConsumer::GetSystem() const {
    if (T* found = Find<T>()) {
        return *found;
    }
    throw std::logic_error("No such system in ship");
}

template <class T, class Action>
void SystemConsumer::ForEachSystem(Action action) const {
    if (_matchesInUse == _matches.size()) {
        _matches.emplace_back().reserve(_shipSystems.size());
    }
    std::vector<void*>& found = _matches[_matchesInUse++];
    struct Release {
        const SystemConsumer& owner;
        ~Release() { owner._matches[--owner._matchesInUse].clear(); }
    } release{*this};
    for (std::size_t i = 0; i < _shipSystems.size(); ++i) {
        if (T* match = SystemAs<T>(i)) {
            found.push_back(match);
        }
    }
    if (found.empty()) {
        throw std::logic_error("Now such systems in ship");
    }
    for (void* match : found) {
        action(*static_cast<T*>(match));
    }
}

template <class T>
std::vector<T*> SystemConsumer::GetSystems() const {
    std::vector<T*> found;
    found.reserve(3);
    for (std::size_t i = 0; i < _shipSystems.size(); ++i) {
        if (T* match = SystemAs<T>(i)) {
            found.push_back(match);
        }
    }
    if (found.empty()) {
        throw std::logic_error("Now such systems in ship");
    }
    return found;
}

}  // namespace Voral::Core
