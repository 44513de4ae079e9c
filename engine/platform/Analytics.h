#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonValue.h"

namespace Engine {

// Custom analytics events. Each one is written to the log and appended as one JSON line,
//   {"event":"event001","time":"2026-01-02T03:04:05Z","parameters":{"level":3}}
// to analytics.jsonl in the data folder given at Start. Before Start events are only logged. A
// file that cannot be written is logged as an error and the game goes on. Main thread only.
class Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    using Parameters = std::vector<std::pair<std::string, JsonValue>>;

    static void Start(const std::filesystem::path& dataDir);
    static void Stop();
    // Empty before Start.
    static std::filesystem::path FilePath();

    static void Event(std::string_view name, const Parameters& parameters = {});
};

}  // namespace Engine
