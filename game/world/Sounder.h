#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
}

namespace Voral::World {

// Plays short sounds on the audio player of its object, each once on top of what is playing.
// Nothing plays while that player is disabled, nor, with `once`, while it still plays a clip.
class Sounder : public Engine::Component {
public:
    // Found on the object at the first sound when not set.
    Engine::Ref<Engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<const Engine::AudioClip>> shot;
    bool once = false;

    // Plays clip `i` of `shot`; an index outside it throws std::logic_error.
    void Shot(int i);
    void Play(const std::shared_ptr<const Engine::AudioClip>& clip);
    // Stops everything the audio player plays.
    void Stop();

private:
    // Throws std::logic_error when the object has no audio player.
    Engine::AudioSource& Source();
};

}  // namespace Voral::World
