/*
 * Turns haptic calls into timed entries in memory. Play and Vibrate both go through Keep, which
 * stamps the name with real time, appends it to a bounded queue and raises a running count.
 * Recorded copies the queue, CallCount reads the count, and ClearRecorded resets both together.
 */
#include "engine/platform/Haptics.h"

#include <deque>

#include "engine/time/Time.h"

namespace Engine {

namespace {

struct HapticLog {
    std::deque<Haptics::Record> records;
    std::size_t calls = 0;
};

HapticLog& Kept() {
    static HapticLog log;
    return log;
}

void Keep(std::string name) {
    HapticLog& log = Kept();
    log.records.push_back({std::move(name), Time::RealtimeSinceStartup()});
    // After 70 calls the queue holds the 7th to the 70th, 64 in all, while `calls` stands at 70.
    if (log.records.size() > Haptics::kKeptRecords) {
        log.records.pop_front();
    }
    ++log.calls;
}

}  // namespace

void Haptics::Play(HapticKind kind) {
    Keep(Name(kind));
}

void Haptics::Vibrate() {
    Keep("Vibrate");
}

const char* Haptics::Name(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return "Selection";
        case HapticKind::Success:
            return "Success";
        case HapticKind::Warning:
            return "Warning";
        case HapticKind::Failure:
            return "Failure";
        case HapticKind::LightImpact:
            return "LightImpact";
        case HapticKind::MediumImpact:
            return "MediumImpact";
        case HapticKind::HeavyImpact:
            return "HeavyImpact";
        case HapticKind::RigidImpact:
            return "RigidImpact";
        case HapticKind::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

std::vector<Haptics::Record> Haptics::Recorded() {
    const HapticLog& log = Kept();
    return {log.records.begin(), log.records.end()};
}

std::size_t Haptics::CallCount() {
    return Kept().calls;
}

void Haptics::ClearRecorded() {
    Kept() = HapticLog();
}

}  // namespace Engine
