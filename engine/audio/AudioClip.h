#pragma once
#include <memory>
#include <string>

namespace Engine {

// A sound by name (the audio backend finds its samples by that name) and its length in seconds.
class AudioClip {
public:
    AudioClip(std::string name, float length);
    static std::shared_ptr<const AudioClip> Create(std::string name, float length);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }

private:
    std::string _name;
    float _length;
};

}  // namespace Engine
