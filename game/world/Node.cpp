#include "game/world/Node.h"

#include <stdexcept>

#include "game/core/Raft.h"
#include "game/world/INodeable.h"
#include "game/world/WaterBob.h"

namespace Voral::World {

void Node::SetObject(Engine::GameObject* obj) {
    if (obj == nullptr) {
        NodeObject = nullptr;
        return;
    }
    if (IsEmpty()) {
        Place(*obj);
    }
}

Core::Raft* Node::SetIsland(Core::Raft* raft) {
    if (raft == nullptr || !IsEmpty()) {
        return nullptr;
    }
    // Checked before anything moves, so a raft without a node holder leaves the node as it was.
    if (raft->GetComponent<INodeable>() == nullptr) {
        throw std::logic_error("A loose raft placed on a node needs a NodeableToObject");
    }
    Place(raft->GetGameObject());
    return raft;
}

void Node::Place(Engine::GameObject& obj) {
    obj.GetTransform().SetPosition(Position);
    // A floating pick-up bobs here from now on, not where it was made.
    if (auto* bob = obj.GetComponent<WaterBob>()) {
        bob->initialPosition = Position;
    }
    NodeObject = &obj;
    if (auto* nodeable = obj.GetComponent<INodeable>()) {
        nodeable->SetMyNode(this);
    }
}

}  // namespace Voral::World
