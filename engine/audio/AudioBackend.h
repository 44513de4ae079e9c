#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

// What plays sounds: voices started from clips, each with its own volume (0 to 1) and looping,
// under one master volume. The engine holds one backend, silent until a real one is installed.
class AudioBackend {
public:
    // 0 is never a voice.
    using VoiceId = std::uint64_t;

    virtual ~AudioBackend() = default;

    virtual VoiceId Start(const AudioClip& clip, float volume, bool loop) = 0;
    // Stopping a voice that has ended already does nothing.
    virtual void Stop(VoiceId voice) = 0;
    // False once the voice has been stopped or its clip has played out (never for a loop).
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void SetMasterVolume(float volume) = 0;

    static AudioBackend& Current();
    // Replaces the backend (null: back to the silent one); the new one gets the master volume.
    static void Install(std::unique_ptr<AudioBackend> backend);
};

}  // namespace Engine
