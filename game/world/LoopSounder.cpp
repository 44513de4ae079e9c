/*
 * Switches an audio source on and off, acting only when the state changes; without a source every
 * call does nothing.
 */
#include "game/world/LoopSounder.h"

#include "engine/audio/AudioSource.h"

namespace Voral::World {

void LoopSounder::Awake() {
    // A source assigned beforehand takes precedence over the object's own.
    if (!_audioSource) {
        _audioSource = GetComponent<Engine::AudioSource>();
    }
}

void LoopSounder::SwitchOn() {
    if (_audioSource && !_audioSource->IsPlaying()) {
        _audioSource->Play();
    }
}

void LoopSounder::SwitchOff() {
    if (_audioSource && _audioSource->IsPlaying()) {
        _audioSource->Stop();
    }
}

bool LoopSounder::IsPlaying() const {
    return _audioSource && _audioSource->IsPlaying();
}

}  // namespace Voral::World
