#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
}

namespace Voral::World {

// A looping sound switched on and off: its audio player (the one on its object when not set)
// plays its clip from SwitchOn to SwitchOff. The ship's move and battle sounds are made of it.
class LoopSounder : public Engine::Component {
public:
    Engine::Ref<Engine::AudioSource> _audioSource;

    // Starts the loop unless it already plays.
    void SwitchOn();
    void SwitchOff();
    bool IsPlaying() const;

    void Awake() override;
};

}  // namespace Voral::World
