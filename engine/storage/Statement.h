#pragma once
#include <cstdint>
#include <string_view>

struct sqlite3_stmt;

namespace Engine {

enum class ColumnType { Integer, Float, Text, Blob, Null };
enum class StepResult { Row, Done, Failed };

// One prepared SQLite statement, finalized when it goes. Texts are bound without a copy, so they
// must stay alive and unchanged until the statement has run. After a failure the connection's
// Database::ErrorText says why.
class Statement {
public:
    Statement() = default;
    explicit Statement(sqlite3_stmt* handle) : _handle(handle) {}
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool IsValid() const { return _handle != nullptr; }
    // Parameters count from 1.
    void BindInt64(int index, std::int64_t value);
    void BindText(int index, std::string_view text);
    StepResult Step();
    // Steps a statement that returns no rows and makes it ready to run again; false on failure.
    bool Run();
    void Reset();

    // Columns count from 0; a text stays valid until the next Step or Reset.
    ColumnType TypeAt(int column) const;
    std::int64_t Int64At(int column) const;
    std::string_view TextAt(int column) const;

private:
    sqlite3_stmt* _handle = nullptr;
};

}  // namespace Engine
