#pragma once

namespace Voral::Core {

// The physics layers and tags of the game's objects, and which layers meet. Decks pass through
// each other: rafts meet only through the side triggers along their edges.
class GameLayers {
public:
    // Raft decks: the solid collider on a raft tile's object.
    static constexpr int Raft = 8;
    // The trigger along each edge of a raft tile.
    static constexpr int RaftSide = 9;
    // A unit's contact volume: a trigger that boards the unit when it touches a raft deck.
    static constexpr int Unit = 10;

    // Carried by every raft deck collider; a side reports only colliders with it.
    static constexpr const char* RaftTag = "Raft";

    // Sets the layer collision matrix of the running application's physics world.
    static void ApplyCollisionMatrix();
};

}  // namespace Voral::Core
