#pragma once
#include "engine/scene/Component.h"
#include "game/world/INodeable.h"

namespace Voral::World {

// A pick-up on the sea: fires once when a raft of the player's ship enters its trigger volume,
// frees its node and disappears.
class Deactivator : public Engine::Component, public INodeable {
public:
    static constexpr float kDestroyDelay = 2.0f;

    Node* MyNode() const override { return _myNode; }
    void SetMyNode(Node* node) override { _myNode = node; }
    bool IsUsed() const { return _isUsed; }

    void OnTriggerEnter(Engine::Collider& other) override;
    virtual void Deactivate();

private:
    static bool IsPlayerRaft(const Engine::Collider& other);

    Node* _myNode = nullptr;
    bool _isUsed = false;
};

}  // namespace Voral::World
