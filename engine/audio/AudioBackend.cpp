/*
 * Holds the one installed backend and swaps it on request.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentAudioBackend.h"

namespace Engine {

namespace {
// Created on first use, so it works however early it is called; Install keeps the pointer from
// ever being null.
std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}
}  // namespace

AudioBackend& AudioBackend::Current() {
    return *Installed();
}

// Destroys the previous backend, so references from Current() must not be kept across this call.
void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    Installed()->SetMasterVolume(AudioListener::Volume());
}

}  // namespace Engine
