/*
 * Passes each entry to stderr, if echo is on, and then to the sinks in the order they were added,
 * under one process-wide mutex.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so static initialisers elsewhere can already log.
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogKind::Plain, text);
}

void Log::Error(std::string_view text) {
    Write(LogKind::Error, text);
}

void Log::Write(LogKind kind, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.echo) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "%s%.*s\n", kind == LogKind::Error ? "error: " : "",
                     static_cast<int>(text.size()), text.data());
    }
    if (state.sinks.empty()) {
        return;
    }
    const LogEntry entry{kind, std::string(text)};
    // The lock is still held: a sink that calls back into Log would lock a non-recursive mutex
    // twice.
    for (auto& [id, sink] : state.sinks) {
        sink(entry);
    }
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

// Waits for a running Write, so the sink is no longer called once this returns. An unknown id
// changes nothing.
void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

bool Log::EchoToStderr() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.echo;
}

}  // namespace Engine
