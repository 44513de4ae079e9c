#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Plays nothing but keeps time: a voice plays for its clip's length of real time (Time's
// real-time clock), or for ever when looping, so what is playing reads as it would with sound.
class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::string clip;
        float length;
        double started;
        float volume;
        bool loop;
    };

    VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetMasterVolume(float volume) override { _masterVolume = volume; }

    float MasterVolume() const { return _masterVolume; }
    // The voices playing now, oldest first.
    std::vector<Voice> PlayingVoices() const;

private:
    bool Plays(const Voice& voice) const;
    void ForgetFinished();

    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _next = 1;
    float _masterVolume = 1.0f;
};

}  // namespace Engine
