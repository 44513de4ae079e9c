/*
 * Wraps one SQLite connection and keeps its three transaction statements prepared from Open to
 * Close. Failures are not stored call by call: the error methods ask the connection for its latest
 * code, or use what a failed Open saved when there is no handle. They must therefore be asked
 * before another call on the connection replaces the reason.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

namespace Engine {

Database::~Database() {
    Close();
}

bool Database::Open(const std::filesystem::path& file, int busyMilliseconds) {
    Close();
    _openFailure = 0;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(
        file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        _openFailure = result;
        // SQLite usually gives a handle even when opening fails, and its message must be copied
        // before that handle is closed.
        _openFailureText = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
        sqlite3_close_v2(handle);
        return false;
    }
    _handle = handle;
    // Set before the first Prepare, which reads the file and may already meet a lock.
    SetBusyTimeout(busyMilliseconds);
    // Preparing reads the file's schema, so a file that is not a database fails here.
    _begin = Prepare("BEGIN IMMEDIATE");
    _commit = Prepare("COMMIT");
    _rollback = Prepare("ROLLBACK");
    // A failure here leaves the handle open, so the error methods can still ask it for the reason.
    return _begin.IsValid() && _commit.IsValid() && _rollback.IsValid();
}

void Database::SetBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(_handle, milliseconds);
}

bool Database::IsReadOnly() const {
    return _handle != nullptr && sqlite3_db_readonly(_handle, "main") == 1;
}

void Database::Close() {
    _begin = Statement();
    _commit = Statement();
    _rollback = Statement();
    // close_v2 waits for statements still held elsewhere instead of failing.
    sqlite3_close_v2(_handle);
    _handle = nullptr;
}

void Database::Abandon() {
    if (_handle != nullptr) {
        sqlite3_db_config(_handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    Close();
}

bool Database::Exec(const std::string& sql) {
    return sqlite3_exec(_handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Database::QueryText(std::string_view sql, std::string& out) {
    Statement statement = Prepare(sql);
    if (!statement.IsValid()) {
        return false;
    }
    const StepResult result = statement.Step();
    // No row still counts as success with an empty text; the text is copied while the statement is
    // alive.
    out = result == StepResult::Row ? statement.TextAt(0) : std::string_view();
    return result != StepResult::Failed;
}

Statement Database::Prepare(std::string_view sql) {
    sqlite3_stmt* handle = nullptr;
    sqlite3_prepare_v3(_handle, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &handle,
                       nullptr);
    return Statement(handle);
}

void Database::Rollback() {
    // Zero means a transaction is open; without one, ROLLBACK would itself be an error.
    if (sqlite3_get_autocommit(_handle) == 0) {
        _rollback.Run();
    }
}

std::string Database::ErrorText() const {
    return _handle != nullptr ? sqlite3_errmsg(_handle) : _openFailureText;
}

bool Database::ErrorIsBusy() const {
    const int code = LatestCode();
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool Database::ErrorIsDamage() const {
    // SQLITE_ERROR is what a statement meets in a readable file whose tables are not its own.
    const int code = LatestCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

int Database::LatestCode() const {
    // The low byte is the primary code, so extended codes compare equal to the plain ones: 517
    // (SQLITE_BUSY_SNAPSHOT) becomes 5, SQLITE_BUSY.
    return (_handle != nullptr ? sqlite3_errcode(_handle) : _openFailure) & 0xff;
}

}  // namespace Engine
