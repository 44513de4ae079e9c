#pragma once

namespace Engine {
class GameObject;
}

namespace Tilefleet::Content {

struct RaftTileDef;

// Makes a raft tile out of an object: the Raft with the default four containers on a deck collider
// tagged "Raft", the tile mesh holder, and four sides (front, right, back, left) on child objects
// at the centres of the edges, facing the water, each with its edge trigger (off until the raft is
// set up) and the rail along its edge. The tile comes out loose: set up by a ship when it becomes
// one of the ship's.
class RaftTileBuilder {
public:
    static void Build(Engine::GameObject& root, const RaftTileDef& def);
};

}  // namespace Tilefleet::Content
