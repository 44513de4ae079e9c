#pragma once
#include <cstdint>

namespace Engine {

// The frame's clock, as game code reads it. Written only by the frame loop (Application).
// `Elapsed` is the scaled time since start-up; inside a fixed step `DeltaTime` is the fixed step
// and `Elapsed` the fixed-step time, so physics code reads the same names everywhere.
class Time {
public:
    // Time sums frame lengths in floating point; a deadline counts as reached within this much,
    // so that a wait of 1.3 s at 60 frames a second ends on the 78th frame and not the 79th.
    static constexpr double kTolerance = 1e-6;

    static float DeltaTime() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float FixedDeltaTime() { return _fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static double Elapsed() { return _inFixedStep ? _fixedElapsed : _elapsed; }
    static double UnscaledElapsed() { return _unscaledElapsed; }
    // Real seconds since start-up; with the deterministic clock, the sum of the frames' real lengths.
    static double RealtimeSinceStartup() { return _unscaledElapsed; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount() { return _frameCount; }
    static std::int64_t FixedStepCount() { return _fixedStepCount; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    static bool InFixedStep() { return _inFixedStep; }

private:
    friend class Application;
    static void Reset();
    static void BeginFrame(double unscaledSeconds);
    static void BeginFixedStep();
    static void EndFixedStep() { _inFixedStep = false; }

    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline double _elapsed = 0.0;
    static inline double _fixedElapsed = 0.0;
    static inline double _unscaledElapsed = 0.0;
    static inline float _timeScale = 1.0f;
    static inline std::int64_t _frameCount = 0;
    static inline std::int64_t _fixedStepCount = 0;
    static inline int _targetFrameRate = -1;
    static inline bool _inFixedStep = false;
};

}  // namespace Engine
