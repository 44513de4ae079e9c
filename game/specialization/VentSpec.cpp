/*
 * Keeps the vent's share of the ship's speed as a difference added to and taken from the movement
 * system, so other changes to that speed survive. _bonusApplied records whether the share is on
 * the ship, and connecting, muting, upgrading and disconnecting all go by it.
 */
#include "game/specialization/VentSpec.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"

namespace Voral::TileSpecialization {

namespace {
// Compared with a squared length, so steering shorter than 0.1 leaves the fan as it is.
constexpr float kSteeringSqrThreshold = 0.01f;
}  // namespace

VentSpec::VentSpec(float speedIncreaceFactor)
    : _speedIncreaceFactor(speedIncreaceFactor), _defaultSpeedBonus(speedIncreaceFactor) {}

Core::MovementSystem* VentSpec::Movement() const {
    return _ship ? _movement : nullptr;
}

void VentSpec::OnRaftConnect(Core::Raft& raft) {
    SpecBehaviour::OnRaftConnect(raft);
    _movement = &_ship->GetSystem<Core::MovementSystem>();
    _muteListener = OnFunctionalMutedStateChange.Add(this, &VentSpec::ChangeRaftSpeed);
    _bonusApplied = false;
    ChangeRaftSpeed(false);
}

void VentSpec::OnRaftDisconnect() {
    // The bonus must come off while _movement and _ship are still set, since ChangeRaftSpeed
    // returns early without them.
    ChangeRaftSpeed(true);
    OnFunctionalMutedStateChange.Remove(_muteListener);
    _movement = nullptr;
    SpecBehaviour::OnRaftDisconnect();
}

void VentSpec::ChangeRaftSpeed(bool disableBonus) {
    const bool applied = !disableBonus;
    Core::MovementSystem* movement = Movement();
    if (movement == nullptr || _bonusApplied == applied) {
        return;
    }
    movement->SetSpeed(movement->Speed() + (applied ? _speedIncreaceFactor : -_speedIncreaceFactor));
    _bonusApplied = applied;
}

void VentSpec::ReplaceFactor(float factor) {
    Core::MovementSystem* movement = Movement();
    if (movement != nullptr && _bonusApplied) {
        // Swaps the old share for the new one in a single step: at speed 5 with factor 1, a new
        // factor of 1.5 gives 5.5, and a later disconnect takes off 1.5.
        movement->SetSpeed(movement->Speed() - _speedIncreaceFactor + factor);
    }
    _speedIncreaceFactor = factor;
}

void VentSpec::HandleUpgradeLevel(int upgradeLevel, float multiplier) {
    ReplaceFactor(_speedIncreaceFactor * (1.0f + UpgradeFactor(upgradeLevel, multiplier)));
}

void VentSpec::ReturnToDefaultStats() {
    ReplaceFactor(_defaultSpeedBonus);
}

void VentSpec::FixedUpdate() {
    const Core::MovementSystem* movement = Movement();
    if (_functionalMuted || movement == nullptr || _rotator == nullptr) {
        return;
    }
    const Engine::Vector3 direction = movement->Direction();
    if (Engine::Mathf::SqrMagnitude(direction) > kSteeringSqrThreshold) {
        _rotator->SetRotation(Engine::Mathf::LookRotation(direction));
    }
}

}  // namespace Voral::TileSpecialization
