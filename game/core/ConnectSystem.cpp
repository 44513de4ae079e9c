#include "game/core/ConnectSystem.h"

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/IConnectNonInitRaftSystem.h"
#include "game/core/Raft.h"
#include "game/core/RaftSide.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"

namespace Voral::Core {

namespace {
const ShipSystemRegistry::Registration<ConnectSystem> registration("Voral.Core.ConnectSystem", "Voral.Core");

// Tiles are two units apart: edge neighbours are 2 away, diagonal ones about 2.83.
constexpr float kNeighbourSqrDistance = 4.5f;
constexpr float kPopScale = 1.2f;
constexpr float kPopShrinkPerSecond = 3.0f;
}  // namespace

void ConnectSystem::Init(SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _ship = dynamic_cast<Ship*>(&ship);
    if (_ship == nullptr) {
        throw std::logic_error("ConnectSystem needs a Ship");
    }
    SetIsInit(true);
}

void ConnectSystem::RaftConnect(Raft& selfRaft, Raft& otherRaft) {
    RaftSide& side = selfRaft.ClosestRaftSide(otherRaft.WorldPosition());
    side.Disable();

    Engine::Transform& self = selfRaft.GetTransform();
    Engine::Transform& other = otherRaft.GetTransform();
    other.SetParent(self.Parent());
    // The neighbouring cell in the raft's own axes, without its scale (it may be popping itself):
    // on a ship that has turned, the new raft still lands on the ship's lattice.
    const Engine::Quaternion rotation = self.Rotation();
    other.SetPositionAndRotation(self.Position() + rotation * (2.0f * side.LocalPosition), rotation);
    // Chosen once the raft is in place and turned like the ship: a raft that drifted in turned
    // would otherwise lose an edge that faces open water.
    otherRaft.ClosestRaftSide(selfRaft.WorldPosition()).Disable();
    otherRaft.OnRaftCollide = selfRaft.OnRaftCollide;

    CheckRaft(otherRaft);
    otherRaft.StartRoutine(ResizeOnConnect(&other));
    _ship->Rafts.emplace_back(&otherRaft);

    // A ship with no system that cares about new rafts simply has nobody to tell.
    if (!_ship->HasSystem<IConnectNonInitRaftSystem>()) {
        return;
    }
    _ship->ForEachSystem<IConnectNonInitRaftSystem>(
        [&](IConnectNonInitRaftSystem& system) { system.ConnectRaftAction(selfRaft, otherRaft); });
}

void ConnectSystem::CheckRaft(Raft& otherRaft) {
    const Engine::Vector3 position = otherRaft.Position();
    // The raft itself is skipped: one set adrift from this ship stays listed and may be caught again.
    for (const Engine::Ref<Raft>& listed : _ship->Rafts) {
        Raft* raft = listed.Get();
        if (raft == nullptr || raft == &otherRaft ||
            Engine::Mathf::SqrMagnitude(raft->Position() - position) >= kNeighbourSqrDistance) {
            continue;
        }
        raft->ClosestRaftSide(otherRaft.WorldPosition()).Disable();
        otherRaft.ClosestRaftSide(raft->WorldPosition()).Disable();
    }
}

Engine::Routine ConnectSystem::ResizeOnConnect(Engine::Transform* raft) {
    raft->SetLocalScale(Engine::Vector3(kPopScale));
    while (raft->LocalScale().x > 1.0f) {
        raft->SetLocalScale(raft->LocalScale() -
                            Engine::Vector3(kPopShrinkPerSecond * Engine::Time::DeltaTime()));
        co_await Engine::NextFrame{};
    }
    raft->SetLocalScale(Engine::Vector3(1.0f));
}

}  // namespace Voral::Core
