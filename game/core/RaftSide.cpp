/*
 * Turns trigger contacts of one raft edge into calls of OnConnectingRaft. The constructor looks up
 * the collider and mesh holders once, Init puts the side in service, and OnTriggerEnter then
 * passes on contacts with raft-tagged objects until Disable. Init leaves the callback as it is, so
 * after a Disable the raft has to assign it again.
 */
#include "game/core/RaftSide.h"

#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/core/Raft.h"

namespace Voral::Core {

namespace {
constexpr const char* kRaftTag = GameLayers::RaftTag;
}

RaftSide::RaftSide()
    : LocalPosition(GetTransform().LocalPosition()),
      SideMeshFilter(GetComponent<Engine::MeshFilter>()),
      SideMeshRenderer(GetComponent<Engine::MeshRenderer>()),
      OnConnectingRaft(&RaftSide::NotSet),
      _sideCollider(GetComponent<Engine::Collider>()),
      _transform(&GetTransform()) {}

void RaftSide::NotSet(Engine::Vector3, RaftSide&, Raft*) {
    throw std::logic_error("Raft side was not set action on trigger");
}

void RaftSide::Init() {
    _isInit = true;
    _transform->GetGameObject().SetActive(true);
    TurnOn();
}

void RaftSide::Disable() {
    _isInit = false;
    _transform->GetGameObject().SetActive(false);
    TurnOff();
    TurnFX(false);
    // Dropping the callback also drops the raft pointer captured in it.
    OnConnectingRaft = &RaftSide::NotSet;
}

void RaftSide::TurnOn() {
    if (_sideCollider != nullptr) {
        _sideCollider->SetEnabled(true);
    }
}

void RaftSide::TurnOff() {
    if (_sideCollider != nullptr) {
        _sideCollider->SetEnabled(false);
    }
}

void RaftSide::TurnFX(bool state) {
    for (const Engine::Ref<Engine::GameObject>& effect : _sideFx) {
        // An effect object that no longer exists is skipped.
        if (Engine::GameObject* object = effect.Get()) {
            object->SetActive(state);
        }
    }
}

void RaftSide::OnTriggerEnter(Engine::Collider& other) {
    // Contacts reach every component on the object, live or not.
    if (!_isInit) {
        return;
    }
    Engine::GameObject& touched = other.GetGameObject();
    if (!touched.CompareTag(kRaftTag)) {
        return;
    }
    // The tag test comes first, so untagged objects never reach the raft, while a tagged one
    // without a Raft arrives as null and makes Raft::OnReciveRaftCollision throw.
    OnConnectingRaft(other.GetBounds().Center(), *this, touched.GetComponent<Raft>());
}

}  // namespace Voral::Core
