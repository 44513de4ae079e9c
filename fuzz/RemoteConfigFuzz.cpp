// The remote advertisement configuration as the download delivers it: read over the defaults
// and clamped, every cooldown ends within its range.
#include <cstddef>
#include <cstdint>

#include "engine/json/JsonReader.h"
#include "fuzz/FuzzInput.h"
#include "game/publisher/AdsTime.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Orix::AdsTime config;
    if (!Engine::JsonReader::ReadText(Fuzz::Text(data, size), config, "AdsTime")) {
        return 0;
    }
    config.Clamp();
    const auto within = [](auto value, auto most) { return value >= 0 && value <= most; };
    if (!within(config.ivTime, Orix::AdsTime::kMostSeconds) ||
        !within(config.FullAdTime, Orix::AdsTime::kMostSeconds) ||
        !within(config.FeedAdTime, static_cast<float>(Orix::AdsTime::kMostSeconds)) ||
        !within(config.touchMiss, Orix::AdsTime::kMostPercent)) {
        __builtin_trap();
    }
    return 0;
}
