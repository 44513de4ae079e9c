#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/world/INodeable.h"
#include "game/world/Node.h"

namespace Voral::World {

// A pick-up on the sea: fires once when a raft of the player's ship enters its trigger volume,
// frees its node and disappears.
class Deactivator : public Engine::Component, public INodeable {
public:
    static constexpr float kDestroyDelay = 2.0f;

    Node* MyNode() const override { return _myNode.Get(); }
    void SetMyNode(Node* node) override { _myNode = node; }
    bool IsUsed() const { return _isUsed; }

    void OnTriggerEnter(Engine::Collider& other) override;
    virtual void Deactivate();

private:
    static bool IsPlayerRaft(const Engine::Collider& other);

    Engine::Ref<Node> _myNode;
    bool _isUsed = false;
};

}  // namespace Voral::World
