#pragma once

namespace Kestrow {

// The game held still under an open panel: Pause stops the game's clock (time scale 0) and
// remembers the scale it found, Resume puts that scale back, so a panel opened over another
// pause leaves the game paused when it closes. Resume without a pause changes nothing.
class GamePause {
public:
    void Pause();
    void Resume();
    bool Paused() const { return _paused; }

private:
    float _scale = 1.0f;
    bool _paused = false;
};

}  // namespace Kestrow
