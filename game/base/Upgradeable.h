#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/input/IWorldPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Collider;
class GameObject;
}  // namespace Engine

// The part every base building has: its slot in the controller's lists, the template of its next
// level, and the long press that lifts it so it can be dropped onto an equal building to merge.
class Upgradeable : public Engine::Component, public Engine::IWorldPointerHandler {
public:
    // How long a finger must rest on a building before it lifts.
    static constexpr float kPressSeconds = 0.3f;
    static constexpr float kRayLength = 1000.0f;
    static constexpr float kDragLift = 0.6f;

    // Kept across merges; no building of the base raises it.
    Engine::Event<Upgradeable*> OnCallUpgrade;
    int Index = 0;
    Engine::Ref<Engine::Animator> Soldier;
    Engine::Ref<Engine::GameObject> MoveFX;
    Engine::Ref<Engine::Collider> _collider;
    // The template of the next level; empty at the top of the chain.
    std::string NextUpgrade;
    Engine::Vector3 _lastPosition{0.0f};
    // The buildings' layers, and the ground's, for the rays of the drag.
    std::uint32_t BuildingMask = 1u << 10;
    std::uint32_t GroundMask = 1u << 4;

    // A camp's units per minute, a turret's power.
    virtual int Points() const = 0;
    virtual bool IsCamp() const = 0;

    void Awake() override;
    void Update() override;
    void OnWorldPointerDown(const Engine::WorldPointerEvent& event) override;

    void GetProps();
    // Merges this building into `other` when both stand at the same level of the same chain.
    bool TryUpgrade(Upgradeable* other);
    bool IsDragged() const { return _phase == Phase::Dragging; }

private:
    enum class Phase { Idle, Pressing, Dragging };

    bool PointerOnSelf() const;
    void StartDrag();
    void FollowPointer();
    void Drop();

    Phase _phase = Phase::Idle;
    float _pressTime = 0.0f;
};
