#pragma once
#include <string>

namespace Engine {

// How a clip behaves at its end: stop (Once), start over (Loop), or hold the last frame and keep
// playing (ClampForever).
enum class WrapMode { Once, Loop, ClampForever };

// A named piece of animation of a known length, in seconds. What it animates is the renderer's
// business; the engine only keeps its time.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    WrapMode GetWrapMode() const { return _wrapMode; }
    bool IsLooping() const { return _wrapMode == WrapMode::Loop; }

private:
    std::string _name;
    float _length;
    WrapMode _wrapMode;
};

}  // namespace Engine
