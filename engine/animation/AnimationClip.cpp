/*
 * Builds a clip, refusing a negative length.
 */
#include "engine/animation/AnimationClip.h"

#include <stdexcept>

namespace Engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : _name(std::move(name)), _length(length), _wrapMode(wrapMode) {
    // Written as a negation so that NaN, for which >= is false, throws too.
    if (!(length >= 0.0f)) {
        throw std::logic_error("AnimationClip '" + _name + "': the length cannot be negative");
    }
}

}  // namespace Engine
