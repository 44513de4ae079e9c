#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// The engine log has two kinds of entry, as the game's texts expect: plain lines and errors.
enum class LogKind { Plain, Error };

struct LogEntry {
    LogKind kind;
    std::string text;
};

// Process-wide log. Entries go to stderr (unless switched off) and to every registered sink.
// Safe to call from worker threads; sinks are called under the log's lock, so they must not log.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogKind kind, std::string_view text);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();
};

}  // namespace Engine
