/*
 * Keeps the clock of one clip at a time, chosen by name from a list. Play selects a clip and
 * zeroes the clock, Update feeds frame time to Advance, and Advance ends, wraps or clamps it by
 * the clip's wrap mode. _elapsed counts everything since the start, while _time is the position
 * inside the clip.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

void Animation::AddClip(const AnimationClip& clip) {
    for (AnimationClip& existing : _clips) {
        if (existing.Name() == clip.Name()) {
            // Replaced in place, so if this clip is playing it carries on from its current time
            // with the new length and wrap mode.
            existing = clip;
            return;
        }
    }
    _clips.push_back(clip);
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const auto found = std::find_if(_clips.begin(), _clips.end(),
                                    [name](const AnimationClip& clip) { return clip.Name() == name; });
    return found == _clips.end() ? nullptr : &*found;
}

bool Animation::Play() {
    if (_clips.empty()) {
        Log::Error("Animation on '" + GetGameObject().Name() + "' has no clip to play");
        return false;
    }
    return Play(_clips.front().Name());
}

bool Animation::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (clip == nullptr) {
        Log::Error("Animation on '" + GetGameObject().Name() + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    // GetClip points into _clips, so the difference is an index. Unlike a pointer, it survives
    // AddClip growing the vector.
    _playing = static_cast<std::size_t>(clip - _clips.data());
    _time = 0.0f;
    _elapsed = 0.0f;
    return true;
}

void Animation::Stop() {
    _playing.reset();
    _time = 0.0f;
    _elapsed = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    return _playing && _clips[*_playing].Name() == name;
}

std::string Animation::CurrentClip() const {
    return _playing ? _clips[*_playing].Name() : std::string();
}

float Animation::NormalizedTime() const {
    // A Once clip that has run out also reads 0 here, not 1.
    if (!_playing) {
        return 0.0f;
    }
    const float length = _clips[*_playing].Length();
    return length > 0.0f ? _elapsed / length : 1.0f;
}

void Animation::OnEnable() {
    // The empty test keeps a component without clips from logging an error at each enable.
    if (_playAutomatically && !_clips.empty()) {
        Play();
    }
}

void Animation::Update() {
    Advance(Time::DeltaTime());
}

void Animation::Advance(float seconds) {
    if (!_playing) {
        return;
    }
    const AnimationClip& clip = _clips[*_playing];
    _elapsed += seconds;
    switch (clip.GetWrapMode()) {
        case WrapMode::Once:
            _time = std::min(_elapsed, clip.Length());
            if (_elapsed >= clip.Length()) {
                _playing.reset();
            }
            break;
        case WrapMode::Loop:
            // fmod by zero gives NaN, hence the guard. With a length of 2, an _elapsed of 5 gives
            // 1.
            _time = clip.Length() > 0.0f ? std::fmod(_elapsed, clip.Length()) : 0.0f;
            break;
        case WrapMode::ClampForever:
            _time = std::min(_elapsed, clip.Length());
            break;
    }
}

}  // namespace Engine
