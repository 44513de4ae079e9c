#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// Haptic feedback: named kinds and plain vibration. The desktop has no motor, so this backend
// keeps the most recent calls instead, for tests to read and for the windowed runner to show.
// Main thread only.
class Haptics {
public:
    static constexpr std::size_t kKeptRecords = 64;

    struct Record {
        std::string name;  // the kind's name, or "Vibrate"
        double time;       // real seconds since start-up
    };

    static void Play(HapticKind kind);
    static void Vibrate();

    static const char* Name(HapticKind kind);
    // The last kKeptRecords calls, oldest first.
    static std::vector<Record> Recorded();
    // Every call since the last clear, including those no longer kept.
    static std::size_t CallCount();
    static void ClearRecorded();
};

}  // namespace Engine
