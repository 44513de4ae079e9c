/*
 * Stops and restores the engine's time scale, with `_paused` telling whether `_scale` holds a
 * scale to put back.
 */
#include "game/panels/GamePause.h"

#include "engine/time/Time.h"

namespace Kestrow {

void GamePause::Pause() {
    // A second Pause would store the 0 set by the first, and Resume would then leave the game
    // stopped.
    if (_paused) {
        return;
    }
    _scale = Engine::Time::TimeScale();
    _paused = true;
    Engine::Time::SetTimeScale(0.0f);
}

void GamePause::Resume() {
    if (!_paused) {
        return;
    }
    _paused = false;
    Engine::Time::SetTimeScale(_scale);
}

}  // namespace Kestrow
