/*
 * Keeps account of voices without making sound: each entry holds its start on the real-time clock,
 * and whether it still plays is worked out from that on demand. No timer ends a voice, so finished
 * entries stay in the table until the next Start or a Stop removes them, and queries filter them
 * out.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace Engine {

bool SilentAudioBackend::Plays(const Voice& voice) const {
    const double now = Time::RealtimeSinceStartup();
    // The clock restarts with a new Application; voices from before it are over.
    if (now + Time::kTolerance < voice.started) {
        return false;
    }
    // Ends a tolerance early, so rounding in the sum cannot keep a voice going once its full
    // length has passed.
    return voice.loop || now < voice.started + static_cast<double>(voice.length) - Time::kTolerance;
}

void SilentAudioBackend::ForgetFinished() {
    std::erase_if(_voices, [this](const auto& entry) { return !Plays(entry.second); });
}

AudioBackend::VoiceId SilentAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
    ForgetFinished();
    const VoiceId id = _next++;
    _voices.emplace(id, Voice{clip.Name(), clip.Length(), Time::RealtimeSinceStartup(), volume, loop});
    return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    _voices.erase(voice);
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    const auto found = _voices.find(voice);
    return found != _voices.end() && Plays(found->second);
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const auto found = _voices.find(voice); found != _voices.end()) {
        found->second.volume = volume;
    }
}

// The start time is left alone, so a 0.4 second voice that has looped for a second is over as soon
// as looping is turned off.
void SilentAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (const auto found = _voices.find(voice); found != _voices.end()) {
        found->second.loop = loop;
    }
}

std::vector<SilentAudioBackend::Voice> SilentAudioBackend::PlayingVoices() const {
    std::vector<std::pair<VoiceId, Voice>> playing;
    for (const auto& [id, voice] : _voices) {
        if (Plays(voice)) {
            playing.emplace_back(id, voice);
        }
    }
    // The hash map has no useful order, but ids grow with each Start, so sorting by id puts the
    // oldest first.
    std::sort(playing.begin(), playing.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Voice> voices;
    for (auto& entry : playing) {
        voices.push_back(std::move(entry.second));
    }
    return voices;
}

}  // namespace Engine
