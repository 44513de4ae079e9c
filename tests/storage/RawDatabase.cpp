/*
 * Gives storage tests their own view of a database file, through SQLite for its rows and through
 * plain bytes for its write-ahead log. Queries run on one connection held for the object's
 * lifetime, and Integer builds on Text. Counting commits needs no connection, so it does not
 * disturb the log it reads.
 */
#include "tests/storage/RawDatabase.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Tests {

namespace {

// Widening each byte before shifting keeps the top one out of an int's sign bit. Bytes 0, 0, 16, 0
// give 16 << 8 = 4096.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

}  // namespace

RawDatabase::RawDatabase(const std::filesystem::path& file) {
    // Without the create flag a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(file.c_str(), &_handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before closing. The destructor does
        // not run when a constructor throws, hence the close here.
        const std::string message = sqlite3_errmsg(_handle);
        sqlite3_close(_handle);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
}

RawDatabase::~RawDatabase() {
    sqlite3_close(_handle);
}

void RawDatabase::Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(_handle, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(sql + ": " + message);
    }
}

std::string RawDatabase::Text(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(_handle));
    }
    const int step = sqlite3_step(statement);
    std::string result = "<none>";
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        result = text != nullptr ? text : "<null>";
    }
    // Finalizing frees the column text, which result has already copied, and comes before the
    // throw so that a failed step leaks no statement.
    sqlite3_finalize(statement);
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(_handle));
    }
    return result;
}

std::int64_t RawDatabase::Integer(const std::string& sql) {
    return std::stoll(Text(sql));
}

int RawDatabase::CommitsInLog(const std::filesystem::path& file) {
    // A log is a 32-byte header and frames of a 24-byte header and one page. Frames carrying the
    // header's salts belong to the current log; those with a database size set end a commit.
    std::ifstream in(std::filesystem::path(file) += "-wal", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    const std::vector<unsigned char> bytes(content.begin(), content.end());
    // An absent log reads as no bytes and counts as no commits.
    if (bytes.size() < 32) {
        return 0;
    }
    const std::size_t pageSize = BigEndian(&bytes[8]);
    const std::uint32_t salt1 = BigEndian(&bytes[16]);
    const std::uint32_t salt2 = BigEndian(&bytes[20]);
    int commits = 0;
    // With 4096-byte pages, frames start at 32, 4152, 8272 and so on; an incomplete last frame is
    // not counted.
    for (std::size_t frame = 32; frame + 24 + pageSize <= bytes.size(); frame += 24 + pageSize) {
        if (BigEndian(&bytes[frame + 8]) != salt1 || BigEndian(&bytes[frame + 12]) != salt2) {
            break;
        }
        commits += BigEndian(&bytes[frame + 4]) != 0 ? 1 : 0;
    }
    return commits;
}

}  // namespace Tests
