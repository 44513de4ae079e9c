#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

struct sqlite3;

namespace Tests {

// A second SQLite connection to a database file, to see what is really on disk and to write what
// the engine would not. Failures throw, so a test cannot misread a broken query as an empty one.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Exec(const std::string& sql);
    // The first column of the first row as text; "<none>" without a row, "<null>" for NULL.
    std::string Text(const std::string& sql);
    std::int64_t Integer(const std::string& sql);

    // The number of committed transactions in the file's write-ahead log since it was last reset.
    static int CommitsInLog(const std::filesystem::path& file);

private:
    sqlite3* _handle = nullptr;
};

}  // namespace Tests
