/*
 * Logs each event and, between Start and Stop, also appends it as JSON text to a file. One static
 * state holds the path, and an empty path means that only the log gets the event. The file is
 * opened anew for each event, so no handle stays open in between.
 */
#include "engine/platform/Analytics.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/time/DateTime.h"

namespace Engine {

namespace {

struct AnalyticsState {
    std::filesystem::path file;
    bool failing = false;  // an error was logged and no write has worked since
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

void Append(const std::string& line) {
    AnalyticsState& state = State();
    std::ofstream out(state.file, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Flushing before the test brings buffered write errors into the stream state; a failed open
    // is caught there too.
    out.flush();
    if (!out) {
        // One error per run of failures, not one per event.
        if (!state.failing) {
            Log::Error("Analytics: cannot write " + state.file.string() + ": " + std::strerror(errno));
        }
        state.failing = true;
        return;
    }
    // A working write arms the error again: fail, fail, work, fail logs two errors.
    state.failing = false;
}

}  // namespace

void Analytics::Start(const std::filesystem::path& dataDir) {
    std::error_code error;
    // With the error code a failure here does not throw.
    std::filesystem::create_directories(dataDir, error);
    State() = {dataDir / kFileName, false};
}

void Analytics::Stop() {
    State() = AnalyticsState();
}

std::filesystem::path Analytics::FilePath() {
    return State().file;
}

void Analytics::Event(std::string_view name, const Parameters& parameters) {
    JsonValue values = JsonValue::MakeObject();
    for (const auto& [key, value] : parameters) {
        values.Set(key, value);
    }
    Log::Info("Analytics: " + std::string(name) + " " + values.ToText());
    if (State().file.empty()) {
        return;
    }
    JsonValue line = JsonValue::MakeObject();
    line.Set("event", name);
    line.Set("time", DateTime::UtcNow().ToIsoString());
    line.Set("parameters", std::move(values));
    Append(line.ToText());
}

}  // namespace Engine
