#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

// Plays voices through SDL2_mixer on the default audio device, one mixer channel per voice, with
// the clips' samples made by ClipSynthesizer (once per clip name and length). A voice that does not
// loop ends after its clip's length. Only one can be open at a time.
class MixerAudioBackend : public AudioBackend {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 32;

    // The mixer on the audio device, or the silent backend when no device can be opened (the
    // first time that happens in a process is logged, with SDL's reason).
    static std::unique_ptr<AudioBackend> Open();

    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetMasterVolume(float volume) override;

    // Clips made so far.
    int SynthesizedClipCount() const { return static_cast<int>(_clips.size()); }

private:
    struct Clip {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
        std::uint32_t milliseconds = 0;
    };
    struct Voice {
        int channel;
        std::uint32_t started;
        std::uint32_t milliseconds;
    };

    MixerAudioBackend(int sampleRate, int outputChannels);
    Clip& ClipFor(const AudioClip& clip);
    const Voice* Find(VoiceId voice) const;

    int _sampleRate;
    int _outputChannels;
    std::unordered_map<std::string, Clip> _clips;
    std::unordered_map<VoiceId, Voice> _voices;
    // The voice each mixer channel last started.
    std::vector<VoiceId> _channelVoices;
    VoiceId _next = 1;
};

}  // namespace Engine
