#pragma once
#include "engine/events/ListenerId.h"
#include "game/specialization/SpecBehaviour.h"

namespace Engine {
class Transform;
}
namespace Voral::Core {
class MovementSystem;
}

namespace Voral::TileSpecialization {

// The vent: a fan that adds its factor to the speed of the ship it joins and turns to face the
// way the ship is steered. Muting the building through FunctionalMuted takes the bonus back until
// it is unmuted.
class VentSpec : public SpecBehaviour {
public:
    static constexpr float kDefaultSpeedIncreaceFactor = 1.0f;

    explicit VentSpec(float speedIncreaceFactor = kDefaultSpeedIncreaceFactor);

    // The fan: faces the steering direction. May be absent.
    Engine::Transform* _rotator = nullptr;

    float SpeedIncreaceFactor() const { return _speedIncreaceFactor; }

    void OnRaftConnect(Core::Raft& raft) override;
    void OnRaftDisconnect() override;
    void HandleUpgradeLevel(int upgradeLevel, float multiplier) override;
    // A vent that is not on a ship only takes its base factor back.
    void ReturnToDefaultStats() override;
    // Takes the bonus off the ship's speed (`disableBonus`) or puts it back on; each only once.
    void ChangeRaftSpeed(bool disableBonus);

    void FixedUpdate() override;

private:
    // The ship's movement while the vent is connected, else null.
    Core::MovementSystem* Movement() const;
    // The factor the vent adds from now on; the ship's speed follows while the bonus is on it.
    void ReplaceFactor(float factor);

    float _speedIncreaceFactor;
    float _defaultSpeedBonus;
    Core::MovementSystem* _movement = nullptr;
    bool _bonusApplied = false;
    Engine::ListenerId _muteListener;
};

}  // namespace Voral::TileSpecialization
