/*
 * Runs a vessel through its life: systems come up in Awake, rafts in Start, and FixedUpdate then
 * drives the update chain while the ship is live. A touch travels from a raft's OnRaftCollide to
 * the ship's OnRaftConnect and by default on to ConnectRafts, which picks the systems that answer
 * it.
 */
#include "game/core/Ship.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "game/core/ConnectSystem.h"
#include "game/core/IConnectInitRaftSystem.h"
#include "game/core/IDisableSystem.h"
#include "game/core/IEnableSystem.h"
#include "game/core/Raft.h"
#include "game/publisher/TumoSDKManager.h"

namespace Voral::Core {

Ship::Ship(std::vector<SavableSystem> savedSystems) : SystemConsumer(std::move(savedSystems)) {}

Engine::Vector3 Ship::WorldPosition() const {
    return GetTransform().Position();
}

void Ship::Awake() {
    // Installed before the base class builds the systems, so a handler set by one of them is not
    // overwritten here.
    OnRaftConnect = [this](Raft& selfRaft, Raft& otherRaft) { ConnectRafts(selfRaft, otherRaft); };
    SystemConsumer::Awake();
}

void Ship::Start() {
    // Walks from the back so that an erase does not shift entries still to be visited. An empty
    // list fails the test at once.
    for (std::size_t i = Rafts.size(); i-- > 0;) {
        if (!Rafts[i]) {
            Rafts.erase(Rafts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    AddAllRaftsInChildren();
    // Rafts hold the ship weakly: a raft set adrift outlives it.
    const Engine::Ref<Ship> self(this);
    for (const Engine::Ref<Raft>& raft : Rafts) {
        raft->Init();
        // OnRaftConnect is read at the moment of the touch, so replacing it later takes effect
        // without touching the rafts.
        raft->OnRaftCollide = [self](Raft& selfRaft, Raft& otherRaft) {
            if (Ship* ship = self.Get(); ship != nullptr && ship->OnRaftConnect) {
                ship->OnRaftConnect(selfRaft, otherRaft);
            }
        };
    }
    if (!OnRaftConnect) {
        throw std::logic_error("No action on raft connect");
    }
    isEnable = true;
    count = static_cast<int>(Rafts.size());
    // From here on count is one below countChange, so the count test in Update holds the clock
    // back only before this point, when both are 0.
    countChange = count + 1;
}

void Ship::FixedUpdate() {
    if (isEnable && !OnUpdateSystem.Empty() && GetGameObject().ActiveInHierarchy()) {
        OnUpdateSystem.Invoke();
    }
}

void Ship::Update() {
    if (!Orix::TumoSDKManager::isStart || count >= countChange) {
        return;
    }
    // Without a bridge in the scene there is no clock to advance.
    Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance();
    if (bridge != nullptr && bridge->StartTime()) {
        Orix::TumoSDKManager::isFightPanelCanShow = true;
    }
}

void Ship::ConnectRafts(Raft& selfRaft, Raft& otherRaft) {
    // RaftConnect is called while the other raft is still not set up. Init then wakes its active
    // sides, so its next touch takes the branch for rafts that belong to a ship.
    if (!otherRaft.IsInit()) {
        GetSystem<ConnectSystem>().RaftConnect(selfRaft, otherRaft);
        otherRaft.Init();
        return;
    }
    // ForEachSystem throws when no system matches, so a ship without a handler for such touches
    // has to leave here.
    if (!HasSystem<IConnectInitRaftSystem>()) {
        return;
    }
    ForEachSystem<IConnectInitRaftSystem>(
        [&](IConnectInitRaftSystem& system) { system.ConnectRaftAction(selfRaft, otherRaft); });
}

void Ship::Disable() {
    if (!isEnable) {
        return;
    }
    // Cleared before the systems are told, so one that calls Disable again returns at the check
    // above instead of recursing.
    isEnable = false;
    ForEachSystem<IDisableSystem>([](IDisableSystem& system) { system.DisableShip(); });
    OnShipDisable.Raise();
}

void Ship::Enable() {
    if (isEnable) {
        return;
    }
    isEnable = true;
    ForEachSystem<IEnableSystem>([](IEnableSystem& system) { system.EnableShip(); });
}

bool Ship::HasPlace(int requiredSlots, Raft*& emptyRaft) const {
    for (const Engine::Ref<Raft>& raft : Rafts) {
        if (raft && raft->HasEnoughPlace(requiredSlots)) {
            emptyRaft = raft.Get();
            return true;
        }
    }
    // Written on failure too, so a caller's old pointer does not survive a failed search.
    emptyRaft = nullptr;
    return false;
}

bool Ship::Contains(const Raft& raft) const {
    return std::any_of(Rafts.begin(), Rafts.end(),
                       [&](const Engine::Ref<Raft>& listed) { return listed.Get() == &raft; });
}

void Ship::AddAllRaftsInChildren() {
    for (Raft* raft : GetGameObject().GetComponentsInChildren<Raft>()) {
        // Contains compares addresses: rafts listed beforehand keep their place, and repeated
        // calls add no duplicates.
        if (!Contains(*raft)) {
            Rafts.emplace_back(raft);
        }
    }
}

}  // namespace Voral::Core
