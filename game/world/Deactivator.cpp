#include "game/world/Deactivator.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/publisher/TumoSDKManager.h"

namespace Voral::World {

void Deactivator::OnTriggerEnter(Engine::Collider& other) {
    // Several rafts may enter in the same physics step; only the first one counts.
    if (_isUsed || !IsPlayerRaft(other)) {
        return;
    }
    Orix::TumoSDKManager::isNoTouch = true;
    Orix::TumoSDKManager::isFightPanelCanShow = false;
    if (auto* animator = GetComponent<Engine::Animator>()) {
        animator->SetTrigger("Enter");
    }
    Deactivate();
    _isUsed = true;
}

void Deactivator::Deactivate() {
    if (Node* node = _myNode.Get()) {
        node->SetObject(nullptr);
    }
    // Left standing for the pick-up animation to play.
    Engine::Object::Destroy(&GetGameObject(), kDestroyDelay);
}

bool Deactivator::IsPlayerRaft(const Engine::Collider& other) {
    // The player's rafts are the direct children of the ship root named "Player".
    const Engine::GameObject& object = other.GetGameObject();
    return object.CompareTag("Raft") && object.Parent() != nullptr && object.Parent()->Name() == "Player";
}

}  // namespace Voral::World
