#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

// A sound player on an object. Play starts its clip (replacing the clip playing); PlayOneShot plays
// a clip once on top of whatever plays. It is playing while its clip or any one-shot is. Only an
// enabled source on an active object plays; disabling it or destroying it stops everything it
// plays, and with "play on awake" (the default) enabling it starts its clip.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    // Kept within [0, 1]; applies to what is playing too.
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    void Play();
    // A null clip is logged as an error.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        AudioBackend::VoiceId voice;
        float scale;
    };

    float VoiceVolume(float scale) const { return _mute ? 0.0f : _volume * scale; }
    void UpdateVolumes();
    void ForgetFinishedShots();

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    bool _mute = false;
    bool _loop = false;
    bool _playOnAwake = true;
    AudioBackend::VoiceId _voice = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace Engine
