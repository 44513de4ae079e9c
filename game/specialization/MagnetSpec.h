#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/specialization/SpecBehaviour.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine
namespace Voral::Units {
class Unit;
class UnitSystem;
}  // namespace Voral::Units

namespace Voral::TileSpecialization {

// The magnet: every half second it gathers the loose units within its radius, drags them towards
// its pull centre at its drag speed, and takes aboard those that arrived on a raft of its ship
// chosen at random. It rests during its ship's battles.
class MagnetSpec : public SpecBehaviour {
public:
    static constexpr float kDefaultRadius = 10.0f;
    static constexpr float kDefaultDragSpeed = 1.0f;
    static constexpr float kSearchSeconds = 0.5f;
    // Nearer than this (squared) to the pull centre, a unit is taken aboard.
    static constexpr float kArrivedSqrDistance = 0.01f;
    static constexpr std::size_t kZoneCapacity = 5;

    explicit MagnetSpec(float radius = kDefaultRadius, float dragSpeed = kDefaultDragSpeed);

    // Where units are pulled to; the building itself when not set.
    Engine::Transform* _transf = nullptr;
    std::uint32_t _unitLayerMask = 0;
    // Shows the radius: a marker of radius 1 scaled to the radius, less half a unit, on creation.
    Engine::Transform* _radiusCircleSprite = nullptr;

    float DragSpeed() const { return _dragSpeed; }

    // Only the first connection until the next disconnect counts.
    void OnRaftConnect(Core::Raft& raft) override;
    void OnRaftDisconnect() override;
    // Each step adds a share of the drag speed at creation, so repeated upgrades add up.
    void HandleUpgradeLevel(int upgradeLevel, float multiplier) override;
    void ReturnToDefaultStats() override { _dragSpeed = _defaultDragSpeed; }

    void Awake() override;
    void Update() override;

protected:
    // The magnet rests from its ship's first battle until its last one is over.
    void BattleStarted(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;
    void BattleEnded(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;

private:
    Engine::Routine SearchRoutine();
    void StartSearch();
    void StopSearch();
    void Search();
    void GatherZone(Engine::Vector3 centre);
    void BoardArrived(Engine::Vector3 centre);
    Engine::Vector3 PullCentre() const;

    float _radius;
    float _dragSpeed;
    float _defaultDragSpeed;
    Units::UnitSystem* _unitSystem = nullptr;
    bool _calledOnce = false;
    bool _functionalWasMuted = false;
    Engine::RoutineHandle _searchRoutine;
    std::vector<Engine::Ref<Units::Unit>> _unitsInZone;
    // Where the search's overlap query writes; grows when the sea around gets more crowded.
    std::vector<Engine::Collider*> _overlaps;
};

}  // namespace Voral::TileSpecialization
