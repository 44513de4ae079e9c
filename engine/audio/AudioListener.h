#pragma once

namespace Engine {

// The ears of the game: one master volume, from 0 (silence) to 1, over every sound.
class AudioListener {
public:
    static float Volume();
    // Kept within [0, 1].
    static void SetVolume(float volume);
};

}  // namespace Engine
