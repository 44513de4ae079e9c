/*
 * Advances the shared static clocks. BeginFrame moves the real and scaled time once per frame;
 * BeginFixedStep moves the fixed time and switches DeltaTime and Elapsed over to it until
 * EndFixedStep.
 */
#include "engine/time/Time.h"

#include <stdexcept>

namespace Engine {

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN is refused too, as in SetTimeScale.
    if (!(seconds > 0.0f)) {
        throw std::logic_error("Time: the fixed step must be longer than zero");
    }
    _fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        throw std::logic_error("Time: the time scale cannot be negative");
    }
    _timeScale = scale;
}

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _fixedDeltaTime = 0.02f;
    _elapsed = 0.0;
    _fixedElapsed = 0.0;
    _unscaledElapsed = 0.0;
    _timeScale = 1.0f;
    _frameCount = 0;
    _fixedStepCount = 0;
    _targetFrameRate = -1;
    _inFixedStep = false;
}

void Time::BeginFrame(double unscaledSeconds) {
    ++_frameCount;
    _unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    _unscaledElapsed += unscaledSeconds;
    // Scaled in double, so the running total adds the unrounded length rather than the float in
    // _deltaTime.
    const double scaled = unscaledSeconds * _timeScale;
    _deltaTime = static_cast<float>(scaled);
    _elapsed += scaled;
}

void Time::BeginFixedStep() {
    ++_fixedStepCount;
    _fixedElapsed += _fixedDeltaTime;
    _inFixedStep = true;
}

}  // namespace Engine
