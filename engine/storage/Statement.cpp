#include "engine/storage/Statement.h"

#include <sqlite3.h>

#include <utility>

namespace Engine {

Statement::~Statement() {
    sqlite3_finalize(_handle);
}

Statement::Statement(Statement&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(_handle);
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

void Statement::BindInt64(int index, std::int64_t value) {
    sqlite3_bind_int64(_handle, index, value);
}

void Statement::BindText(int index, std::string_view text) {
    // SQLITE_STATIC: SQLite reads the caller's bytes in place, so binding allocates nothing. A null
    // pointer would bind NULL, not an empty text.
    sqlite3_bind_text(_handle, index, text.data() != nullptr ? text.data() : "",
                      static_cast<int>(text.size()), SQLITE_STATIC);
}

StepResult Statement::Step() {
    switch (sqlite3_step(_handle)) {
        case SQLITE_ROW:
            return StepResult::Row;
        case SQLITE_DONE:
            return StepResult::Done;
        default:
            return StepResult::Failed;
    }
}

bool Statement::Run() {
    const StepResult result = Step();
    // sqlite3_reset repeats a failed step's error, which leaves the connection's message in place.
    Reset();
    return result == StepResult::Done;
}

void Statement::Reset() {
    sqlite3_reset(_handle);
}

ColumnType Statement::TypeAt(int column) const {
    switch (sqlite3_column_type(_handle, column)) {
        case SQLITE_INTEGER:
            return ColumnType::Integer;
        case SQLITE_FLOAT:
            return ColumnType::Float;
        case SQLITE_TEXT:
            return ColumnType::Text;
        case SQLITE_BLOB:
            return ColumnType::Blob;
        default:
            return ColumnType::Null;
    }
}

std::int64_t Statement::Int64At(int column) const {
    return sqlite3_column_int64(_handle, column);
}

std::string_view Statement::TextAt(int column) const {
    // The text first, then its length: asking for the text may convert the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
    const int length = sqlite3_column_bytes(_handle, column);
    return text == nullptr ? std::string_view() : std::string_view(text, static_cast<std::size_t>(length));
}

}  // namespace Engine
