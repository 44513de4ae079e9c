#pragma once
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/core/Container.h"
#include "game/core/IObjectInitable.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Voral::Core {

class IPlacable;
class RaftSide;

// A square raft tile: its sides (edges with triggers and rails) and its deck containers. A raft
// that belongs to a ship is set up (IsInit) and reports every raft its live sides touch through
// OnRaftCollide; a loose raft in the sea is the same component, not set up.
class Raft : public Engine::Component, public IObjectInitable {
public:
    using RaftCollide = std::function<void(Raft& selfRaft, Raft& otherRaft)>;

    Raft();

    // The deck mesh; may be absent.
    Engine::MeshFilter* TileMesh = nullptr;
    // Where the raft reports a touch. Until a ship installs its handler (and again after Disable or
    // Inactivate) it only logs "Raft was not init or not set action on collide" as an error.
    RaftCollide OnRaftCollide;

    // Design-time set-up. The sides' order decides ties in ClosestRaftSide; they live as long as
    // the raft, being parts of its tile.
    void SetSides(std::vector<RaftSide*> sides) { _sides = std::move(sides); }
    std::span<RaftSide* const> Sides() const { return _sides; }
    // One container at each offset, in order, all empty.
    void SetContainers(std::span<const Engine::Vector3> offesets);
    // Four containers at the quarter centres: left-front, right-front, left-back, right-back.
    void SetContainerAsDefault();
    std::span<Container> Containers() { return _containers; }
    std::span<const Container> Containers() const { return _containers; }

    // Local position, under the object that holds the ship's rafts.
    Engine::Vector3 Position() const;
    Engine::Vector3 WorldPosition() const;
    // At least one container is empty.
    bool HasPlace() const;
    int ContainersCount() const { return static_cast<int>(_containers.size()); }
    bool HasEnoughPlace(int requiredContainers) const;

    bool IsInit() const override { return _isInit; }
    // Brings every side whose object is active to life, reporting to this raft. Once only.
    void Init() override;
    // Every side disabled (effects on), the report back to its default, not set up.
    void Disable() override;
    // Not set up, the report back to its default. With `resetSides` every side is disabled and its
    // object shown again, so the raft is loose with all edges available; otherwise only the sides'
    // effects are hidden.
    void Inactivate(bool resetSides);

    // The side whose world position is nearest to `point`, live or not; the earliest on a tie.
    // Throws std::logic_error for a raft without sides.
    RaftSide& ClosestRaftSide(Engine::Vector3 point) const;
    // Puts the occupant into an empty container chosen at random; throws "You try add placable to
    // full raft" when there is none.
    void PlaceOnRaft(IPlacable& placable);

    void ActionWithBorderRenderer(const std::function<void(Engine::MeshRenderer*)>& action) const;
    void ActionWithBorderMesh(const std::function<void(Engine::MeshFilter*)>& action) const;

    // What the sides report to: throws "Other raft is null" without a raft, ignores this raft
    // itself, and hands any other on to OnRaftCollide.
    void OnReciveRaftCollision(Engine::Vector3 point, RaftSide& side, Raft* otherRaft);

private:
    static void NotInit(Raft& selfRaft, Raft& otherRaft);
    int EmptyCount() const;

    std::vector<RaftSide*> _sides;
    std::vector<Container> _containers;
    bool _isInit = false;
};

}  // namespace Voral::Core
