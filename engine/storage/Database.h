#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/Statement.h"

struct sqlite3;

namespace Engine {

// One SQLite connection, closed when it goes. Calls that fail return false (or an invalid
// Statement) and leave the reason in ErrorText.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file, creating it when missing, for reading and writing or, when the file may
    // only be read, for reading. A file that is not a database may only fail here or at the first
    // statement that reads it. A statement finding the file locked by another connection waits up
    // to `busyMilliseconds` for it.
    bool Open(const std::filesystem::path& file, int busyMilliseconds);
    void SetBusyTimeout(int milliseconds);
    // Whether the file could only be opened for reading.
    bool IsReadOnly() const;
    void Close();
    // Closes without the final checkpoint, which would also write into the database and delete
    // its -wal and -shm files: for a file that is left as it is.
    void Abandon();
    bool IsOpen() const { return _handle != nullptr; }

    // Runs SQL that returns no rows.
    bool Exec(const std::string& sql);
    // The first column of the first row of `sql` (empty when there is none).
    bool QueryText(std::string_view sql, std::string& out);
    Statement Prepare(std::string_view sql);

    // A write transaction, with its statements kept prepared. Rollback is harmless when SQLite
    // has already abandoned the transaction itself.
    bool Begin() { return _begin.Run(); }
    bool Commit() { return _commit.Run(); }
    void Rollback();

    std::string ErrorText() const;
    // Whether the latest failure came from another connection holding a lock on the file.
    bool ErrorIsBusy() const;
    // Whether the latest failure came from the file itself: damaged, not a database, or holding
    // tables other than the statements expect. Any other failure (permissions, I/O, a full disk,
    // a lock) says nothing about the file's contents.
    bool ErrorIsDamage() const;

private:
    int LatestCode() const;

    sqlite3* _handle = nullptr;
    int _openFailure = 0;
    std::string _openFailureText;
    Statement _begin;
    Statement _commit;
    Statement _rollback;
};

}  // namespace Engine
