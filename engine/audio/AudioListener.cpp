/*
 * Keeps the master volume outside the backend, so that it outlives a change of backend.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioBackend.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
float& MasterVolume() {
    static float volume = 1.0f;
    return volume;
}
}  // namespace

float AudioListener::Volume() {
    return MasterVolume();
}

// Stored first, then passed on already clamped: 1.5 reaches the backend as 1.
void AudioListener::SetVolume(float volume) {
    MasterVolume() = Mathf::Clamp01(volume);
    AudioBackend::Current().SetMasterVolume(MasterVolume());
}

}  // namespace Engine
