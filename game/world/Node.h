#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"

namespace Voral::Core {
class Raft;
}

namespace Voral::World {

// A cell of the sea on which the stage places one thing at most: a loose raft or a pick-up. The
// stage's node table owns its nodes and lays a fresh one for every stage; what stands on a node
// holds it by an Engine::Ref, which tests false once the table that held the node is gone.
class Node : public Engine::Object {
public:
    Node(Engine::Vector3 position, int column, int row) : Position(position), x(column), y(row) {}

    Engine::Vector3 Position;
    Engine::Ref<Engine::GameObject> NodeObject;
    int x;
    int y;

    bool IsEmpty() const { return !NodeObject; }
    // Clears the node when `obj` is empty; otherwise puts `obj` here unless the node is taken.
    void SetObject(Engine::GameObject* obj);
    // Puts a loose raft here; empty when there is no raft or the node is taken. The raft's object
    // must carry an INodeable.
    Core::Raft* SetIsland(Core::Raft* raft);

private:
    void Place(Engine::GameObject& obj);
};

}  // namespace Voral::World
