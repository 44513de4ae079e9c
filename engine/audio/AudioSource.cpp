/*
 * Tracks the voices a source has started: one main voice for its clip and a list of one-shots.
 * Play and PlayOneShot start voices on the current backend, the setters push changes to those
 * still held, and Stop ends them all. A main voice id of 0 means none; a non-zero id may belong to
 * a voice that has already finished, so IsPlaying asks the backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// The ids are known only here, so a looping voice left running could no longer be stopped through
// this source.
AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    _volume = Mathf::Clamp01(volume);
    UpdateVolumes();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    UpdateVolumes();
}

// One-shots are left alone, as they are always started without looping.
void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_voice != 0) {
        AudioBackend::Current().SetLoop(_voice, loop);
    }
}

// Recomputes each voice from the stored volume and its own scale, so unmuting restores the right
// level. With volume 0.8, a one-shot of scale 0.5 is set to 0.4.
void AudioSource::UpdateVolumes() {
    AudioBackend& backend = AudioBackend::Current();
    if (_voice != 0) {
        backend.SetVolume(_voice, VoiceVolume(1.0f));
    }
    for (const OneShot& shot : _oneShots) {
        backend.SetVolume(shot.voice, VoiceVolume(shot.scale));
    }
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || !_clip) {
        return;
    }
    AudioBackend& backend = AudioBackend::Current();
    if (_voice != 0) {
        backend.Stop(_voice);
    }
    _voice = backend.Start(*_clip, VoiceVolume(1.0f), _loop);
}

// The clip is checked before the active state, so a missing clip is logged even on a disabled
// source.
void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::Error("AudioSource on '" + GetGameObject().Name() + "': PlayOneShot without a clip");
        return;
    }
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Finished shots are dropped here, before each new one, which keeps the list from growing over
    // a long run.
    ForgetFinishedShots();
    _oneShots.push_back(
        OneShot{AudioBackend::Current().Start(*clip, VoiceVolume(volumeScale), false), volumeScale});
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioBackend::Current();
    if (_voice != 0) {
        backend.Stop(_voice);
        _voice = 0;
    }
    for (const OneShot& shot : _oneShots) {
        backend.Stop(shot.voice);
    }
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    const AudioBackend& backend = AudioBackend::Current();
    if (_voice != 0 && backend.IsPlaying(_voice)) {
        return true;
    }
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&backend](const OneShot& shot) { return backend.IsPlaying(shot.voice); });
}

void AudioSource::ForgetFinishedShots() {
    const AudioBackend& backend = AudioBackend::Current();
    std::erase_if(_oneShots, [&backend](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
}

// Play checks IsActiveAndEnabled itself, so the source must already count as enabled when this is
// called.
void AudioSource::OnEnable() {
    if (_playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Engine
