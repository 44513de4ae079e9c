/*
 * Assembles a ship out of sight: the constructor places a template copy below the given point,
 * each TryAttach may bolt one raft on, and Finish lifts the result back up. An attempt runs from
 * ray to ownership check to template choice to connection, and gives up with false at the first
 * step that fails. Callers therefore count attempts, not rafts. Finish belongs at the end and only
 * once, since every call adds the depth again.
 */
#include "game/balance/ShipAssembly.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/core/ConnectSystem.h"
#include "game/core/GameLayers.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"

namespace Voral::Balance {

namespace {
// Rays start this far out from the ship, at its depth.
constexpr float kRayReach = 100.0f;
constexpr float kTile = 2.0f;

// Twice the nearest integer to half the value, a half going to the even one: the tile lattice.
float Snap(float value) {
    // With a tile of 2, 3.2 becomes 2 * round(1.6) = 4, and 5 becomes 2 * round(2.5) = 4, because
    // the half goes to the even 2.
    return kTile * Engine::Mathf::Round(value / kTile);
}
}  // namespace

ShipAssembly::ShipAssembly(const std::string& spawnObject, Engine::Vector3 at, float depth,
                           Engine::Transform* parent)
    : _depth(depth) {
    Engine::GameObject& root = Engine::GameObject::Instantiate(
        spawnObject, at - Engine::Vector3(0.0f, depth, 0.0f), Engine::kIdentityRotation, parent);
    _ship = root.GetComponent<Core::Ship>();
    // A template without a ship ends construction here, so the other methods use _ship without a
    // null check.
    if (_ship == nullptr) {
        throw std::logic_error("The template '" + spawnObject + "' makes no ship");
    }
    // The tiles the template brings are the ship's from the start, so that rays find them.
    _ship->AddAllRaftsInChildren();
    MoveTo(root.GetTransform().Position());
}

bool ShipAssembly::TryAttach(const std::function<const std::string*()>& pick, Engine::Transform* parent) {
    const Engine::Vector3 centre = _ship->WorldPosition();
    // Only x and z of the unit vector are used, which keeps the ray level. The start is thus at
    // most kRayReach away: v = (0.6, 0.8, 0) starts 60 units out, and a nearly vertical v starts
    // almost at the centre, where no usable direction is left.
    const Engine::Vector3 v = Engine::Random::OnUnitSphere();
    const Engine::Vector3 origin(centre.x + kRayReach * v.x, centre.y, centre.z + kRayReach * v.z);
    const Engine::Vector3 direction = centre - origin;
    if (Engine::Mathf::SqrMagnitude(direction) < 1e-6f) {
        return false;
    }
    Engine::RaycastHit hit;
    // The ray does not end at the centre, so it can pass through a gap there and meet a raft on
    // the far side.
    if (!Engine::Physics::Raycast(origin, direction, hit, Engine::Physics::kInfinity,
                                  1u << Core::GameLayers::Raft, Engine::QueryTriggerInteraction::Ignore)) {
        return false;
    }
    auto* hitRaft = hit.collider->GetGameObject().GetComponent<Core::Raft>();
    // A loose raft or another ship's raft in the way is no place to build on.
    if (hitRaft == nullptr || !IsOwnRaft(*hitRaft)) {
        return false;
    }
    // The template is picked only after a valid hit, so a miss never calls `pick`.
    const std::string* raftTemplate = pick();
    if (raftTemplate == nullptr || !Engine::TemplateLibrary::Has(*raftTemplate)) {
        Engine::Log::Error("Ship assembly: no raft template '" + (raftTemplate ? *raftTemplate : "") +
                           "'; the raft is skipped");
        return false;
    }
    // Snapping comes before the normal is added, so the result is one unit off the lattice along
    // the face that was hit: x = 3.2 with normal x = 1 gives 4 + 1 = 5. The height is not snapped.
    const Engine::Vector3 at(Snap(hit.point.x) + hit.normal.x, hit.point.y + hit.normal.y,
                             Snap(hit.point.z) + hit.normal.z);
    Engine::GameObject& copy =
        Engine::GameObject::Instantiate(*raftTemplate, at, Engine::kIdentityRotation, parent);
    auto* newRaft = copy.GetComponent<Core::Raft>();
    if (newRaft == nullptr) {
        Engine::Log::Error("Ship assembly: '" + *raftTemplate + "' makes no raft; it is left loose");
        return false;
    }
    _ship->GetSystem<Core::ConnectSystem>().RaftConnect(*hitRaft, *newRaft);
    return true;
}

Core::Ship& ShipAssembly::Finish() {
    // A ship made for y = 0 with depth 20 starts at -20 and returns to 0 here; x and z stay.
    MoveTo(_ship->WorldPosition() + Engine::Vector3(0.0f, _depth, 0.0f));
    return *_ship;
}

void ShipAssembly::MoveTo(Engine::Vector3 position) {
    _ship->GetTransform().SetPosition(position);
    if (auto* body = _ship->GetComponent<Engine::Rigidbody>()) {
        body->SetPosition(position);
    }
}

// Compares addresses, so an equal-looking raft of another ship does not count.
bool ShipAssembly::IsOwnRaft(const Core::Raft& raft) const {
    return std::ranges::any_of(_ship->Rafts,
                               [&raft](const Engine::Ref<Core::Raft>& own) { return own.Get() == &raft; });
}

}  // namespace Voral::Balance
