#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays one of its named clips at a time, on scaled time. A clip that plays once stops at its end;
// a looping one starts over; a clamped one stays on its last frame. With "play automatically"
// (the default) the first clip starts whenever the component is enabled.
class Animation : public Component {
public:
    // Replaces a clip of the same name; the first clip added is the default one.
    void AddClip(const AnimationClip& clip);
    int ClipCount() const { return static_cast<int>(_clips.size()); }
    const AnimationClip* GetClip(std::string_view name) const;
    bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    // Starts the default clip, or the named one, from its beginning; false (logged) when there is
    // no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return _playing.has_value(); }
    bool IsPlaying(std::string_view name) const;
    // The clip playing, or empty.
    std::string CurrentClip() const;
    // Seconds into the clip playing (0 when none).
    float ClipTime() const { return _time; }
    // Time over length; grows past 1 for loops.
    float NormalizedTime() const;

    void OnEnable() override;
    void Update() override;
    // Moves the clip playing on by `seconds`.
    void Advance(float seconds);

private:
    std::vector<AnimationClip> _clips;
    std::optional<std::size_t> _playing;
    float _time = 0.0f;
    float _elapsed = 0.0f;
    bool _playAutomatically = true;
};

}  // namespace Engine
