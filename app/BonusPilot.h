#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class BonusLevelSystem;
class BonusTurretController;

namespace Tilefleet {

// The autopilot's hand in the turret defence, called once a frame: it starts the run, holds the
// joystick so that the tower's aim sweeps onto the nearest swimmer (the one closest to the tower),
// and once the result panel shows lets the stick go and takes the plain payout, which goes back
// to the game. It never buys the upgrade. Outside the bonus scene it does nothing and leaves the
// joystick alone.
class BonusPilot {
public:
    static constexpr double kSecondsBetweenPresses = 1.0;
    // The stick never rests at zero while a run goes: a tower at rest does not fire.
    static constexpr float kLeastPush = 1e-3f;

    void Act();

    // The sideways push that puts the aim of `turret` on a swimmer at `at`: the aim point lies on
    // the ray from the head, so a swimmer nearer than the aim point needs a wider sweep.
    static float StickFor(const BonusTurretController& turret, Engine::Vector3 at);

    bool Holding() const { return _holding; }

private:
    BonusLevelSystem* System();
    void Aim(const BonusLevelSystem& system);
    void Hold(float x);
    void Release();
    bool Press(const char* name);

    Engine::ObjectId _seen;
    double _nextPress = 0.0;
    bool _holding = false;
};

}  // namespace Tilefleet
