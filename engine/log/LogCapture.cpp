/*
 * Keeps copies of the entries logged during an object's lifetime by registering a sink, and
 * answers queries on them under its own mutex.
 */
#include "engine/log/LogCapture.h"

#include <algorithm>

namespace Engine {

// _sink is declared last, so the mutex and the list exist before the first entry can arrive.
LogCapture::LogCapture()
    : _sink(Log::AddSink([this](const LogEntry& entry) {
          std::lock_guard lock(_mutex);
          _entries.push_back(entry);
      })) {}

LogCapture::~LogCapture() {
    // Must come before the members are destroyed: it waits for a Write in progress, which may
    // still be using them.
    Log::RemoveSink(_sink);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.text == text; }));
}

// With the header's default kind, errors are not searched.
bool LogCapture::Contains(std::string_view fragment, LogKind kind) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.kind == kind && e.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::ErrorCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [](const LogEntry& e) { return e.kind == LogKind::Error; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace Engine
