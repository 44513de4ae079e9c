/*
 * Builds clips and refuses a length that is not zero or more.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace Engine {

AudioClip::AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {
    // Written as a negated test so that NaN is refused as well, since every comparison with NaN is
    // false. A length of 0 passes.
    if (!(length >= 0.0f)) {
        throw std::logic_error("AudioClip '" + _name + "': the length cannot be negative");
    }
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float length) {
    return std::make_shared<const AudioClip>(std::move(name), length);
}

}  // namespace Engine
