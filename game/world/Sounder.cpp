#include "game/world/Sounder.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace Voral::World {

void Sounder::Shot(int i) {
    if (i < 0 || i >= static_cast<int>(shot.size())) {
        throw std::logic_error("Sounder on '" + GetGameObject().Name() + "' has no sound " +
                               std::to_string(i));
    }
    Play(shot[static_cast<std::size_t>(i)]);
}

void Sounder::Play(const std::shared_ptr<const Engine::AudioClip>& clip) {
    Engine::AudioSource& source = Source();
    if (!source.Enabled() || (once && source.IsPlaying())) {
        return;
    }
    source.PlayOneShot(clip);
}

void Sounder::Stop() {
    Source().Stop();
}

Engine::AudioSource& Sounder::Source() {
    if (!audioSource) {
        audioSource = GetComponent<Engine::AudioSource>();
    }
    if (!audioSource) {
        throw std::logic_error("Sounder on '" + GetGameObject().Name() + "' needs an AudioSource");
    }
    return *audioSource;
}

}  // namespace Voral::World
