#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

// Records every log entry written while it lives; tests and tools read what the game logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Number of entries whose text equals `text` exactly.
    int Count(std::string_view text) const;
    // Whether any entry of the kind contains `fragment`.
    bool Contains(std::string_view fragment, LogKind kind = LogKind::Plain) const;
    int ErrorCount() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
    int _sink;
};

}  // namespace Engine
