/*
 * Checks how the engine's store treats its database file: when writes reach it, what survives a
 * killed process, and what happens when the file is damaged, locked, read-only or out of room.
 * Tests write through the preferences and the save store, then look at the result through a
 * separate SQLite connection, the raw bytes or the captured log. Damage leads to the file being
 * moved aside and a fresh one started; other faults must leave it in place, with values living in
 * memory. Limits and lowered powers are held in inner scopes, so leaving the scope ends the fault
 * before recovery is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Storage.h"
#include "tests/storage/DataFolder.h"
#include "tests/storage/FileSizeLimit.h"
#include "tests/storage/OrdinaryUser.h"
#include "tests/storage/RawDatabase.h"

using Engine::LogCapture;
using Engine::LogKind;
using testing::HasSubstr;
using Tests::RawDatabase;

namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller's next step.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Names of the databases in `folder` moved aside as damaged (without their -wal and -shm files).
std::vector<std::string> MovedAside(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            names.push_back(name);
        }
    }
    // Directory order is unspecified. Fixed-width timestamps sort by time, and a name with "-2"
    // added sorts after the same name without it, so the earliest file comes first.
    std::sort(names.begin(), names.end());
    return names;
}

// Returns the texts and not just a yes or no, so that a test can require an error to be logged
// exactly once.
std::vector<std::string> ErrorsMentioning(const LogCapture& log, const std::string& fragment) {
    std::vector<std::string> found;
    for (const auto& entry : log.Entries()) {
        if (entry.kind == LogKind::Error && entry.text.find(fragment) != std::string::npos) {
            found.push_back(entry.text);
        }
    }
    return found;
}

// "tilefleet.db.corrupt-" followed by yyyyMMdd-HHmmss.
bool IsTimestamped(const std::string& name) {
    const std::string prefix = "tilefleet.db.corrupt-";
    const std::string shape = "dddddddd-dddddd";
    // The length test comes first and keeps the indexing below in range: 21 characters of prefix
    // and 15 of shape make 36. A name with a "-2" suffix is too long and is refused.
    if (name.size() != prefix.size() + shape.size() || !name.starts_with(prefix)) {
        return false;
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = name[prefix.size() + i];
        // A 'd' in the shape stands for one digit; any other character, here the dash, has to
        // match itself.
        if (shape[i] == 'd' ? (c < '0' || c > '9') : c != shape[i]) {
            return false;
        }
    }
    return true;
}

// The fixture's name hides the engine's class in this namespace, hence the full Engine::Storage
// throughout.
class Storage : public Tests::DataFolder {
protected:
    void Reopen() {
        Engine::Storage::Close();
        ASSERT_TRUE(Engine::Storage::Open(folder));
    }

    // A closed database holding a few values, for tests that damage or edit it.
    void WriteSampleDatabase() {
        ASSERT_TRUE(Engine::Storage::Open(folder));
        // 200 values of 100 characters take at least 20000 bytes, more than four 4096-byte pages,
        // so the tests that cut or overwrite pages hit real content.
        for (int i = 0; i < 200; ++i) {
            Engine::Prefs::SetString("key" + std::to_string(i), std::string(100, 'x'));
        }
        Engine::SaveFile::Save("BuildRes", 110);
        Engine::Storage::Close();
    }
};

TEST_F(Storage, OpenCreatesTheFolderAndADatabaseWithAWriteAheadLog) {
    // Two levels are missing, so Open has to create the whole path and not just the last folder.
    const fs::path nested = folder / "deep" / "er";
    ASSERT_TRUE(Engine::Storage::Open(nested));

    EXPECT_TRUE(Engine::Storage::IsOpen());
    EXPECT_EQ(Engine::Storage::DatabasePath(), nested / "tilefleet.db");
    RawDatabase raw(nested / "tilefleet.db");
    // The journal mode is recorded in the database file, so a second connection reports what the
    // engine chose.
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    Engine::Storage::Close();
    EXPECT_FALSE(Engine::Storage::IsOpen());
    EXPECT_EQ(Engine::Storage::DatabasePath(), fs::path());
}

TEST_F(Storage, WritesReachTheFileOnlyAtTheFlush) {
    ASSERT_TRUE(Engine::Storage::Open(folder));
    // Text finishes its statement on every call, so this connection holds no old snapshot and each
    // query sees the latest commit.
    RawDatabase raw(DatabaseFile());
    Engine::Prefs::SetInt("coins", 5);
    Engine::SaveFile::Save("BuildRes", 120);

    EXPECT_TRUE(Engine::Storage::HasPendingWrites());
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'coins'"), "<none>");
    EXPECT_EQ(raw.Text("SELECT value FROM save WHERE key = 'BuildRes'"), "<none>");

    Engine::Storage::FlushIfDirty();
    EXPECT_FALSE(Engine::Storage::HasPendingWrites());
    EXPECT_EQ(raw.Integer("SELECT value FROM prefs WHERE key = 'coins'"), 5);
    EXPECT_EQ(raw.Integer("SELECT value FROM save WHERE key = 'BuildRes'"), 120);

    Engine::Prefs::DeleteKey("coins");
    // Deletions wait for the flush as well: the row is gone for the engine but still counted in
    // the file.
    EXPECT_EQ(raw.Integer("SELECT count(*) FROM prefs"), 1);
    Engine::Storage::Flush();
    EXPECT_EQ(raw.Integer("SELECT count(*) FROM prefs"), 0);
}

TEST_F(Storage, OneFlushIsOneTransactionForBothStores) {
    ASSERT_TRUE(Engine::Storage::Open(folder));
    // Opening may commit on its own, for example to create tables, so the test compares with this
    // count and not with zero.
    const int before = RawDatabase::CommitsInLog(DatabaseFile());
    for (int i = 0; i < 50; ++i) {
        Engine::Prefs::SetInt("pref" + std::to_string(i), i);
        Engine::SaveFile::Save("save" + std::to_string(i), i % 2 == 0);
    }
    Engine::Prefs::DeleteKey("pref3");
    // Clears the fifty saves made in the loop, while "after" has to outlive it. Sets, a deletion,
    // a clearing and a later write all have to fit into one commit.
    Engine::SaveFile::DeleteAll();
    Engine::SaveFile::Save("after", 1);
    Engine::Storage::Flush();
    EXPECT_EQ(RawDatabase::CommitsInLog(DatabaseFile()), before + 1);

    Engine::Storage::FlushIfDirty();
    Engine::Storage::Flush();
    EXPECT_EQ(RawDatabase::CommitsInLog(DatabaseFile()), before + 1)
        << "a flush with nothing to write commits nothing";
}

TEST_F(Storage, CloseWritesWhatIsPending) {
    ASSERT_TRUE(Engine::Storage::Open(folder));
    Engine::Prefs::SetInt("coins", 9);
    Engine::Storage::Close();

    // No flush was called, so the row can be here only because Close wrote it.
    RawDatabase raw(DatabaseFile());
    EXPECT_EQ(raw.Integer("SELECT value FROM prefs WHERE key = 'coins'"), 9);
}

TEST_F(Storage, ACommittedFlushSurvivesTheProcessBeingKilled) {
    // The fixture closed the stores before this point, so no SQLite connection crosses the fork,
    // which SQLite does not support. The child opens its own.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Engine::Storage::Open(folder);
        Engine::Prefs::SetInt("coins", 42);
        Engine::SaveFile::Save("SavedCampUpgrade", std::vector<int>{1, 2, 3});
        Engine::Storage::Flush();
        Engine::Prefs::SetInt("unflushed", 1);
        // SIGKILL cannot be caught, so neither Close nor a destructor runs in the child, and
        // "unflushed" is lost with its memory.
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Confirms that the child died by the kill; an ordinary exit would not test a crash.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // SQLite normally folds the log into the database and removes it when the last connection
    // closes, so a remaining log shows that no such close took place.
    EXPECT_TRUE(fs::exists(fs::path(DatabaseFile()) += "-wal")) << "the commit is still only in the log";

    ASSERT_TRUE(Engine::Storage::Open(folder));
    EXPECT_EQ(Engine::Prefs::GetInt("coins"), 42);
    EXPECT_EQ(Engine::SaveFile::Load<std::vector<int>>("SavedCampUpgrade"), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Engine::Prefs::HasKey("unflushed"));
}

// One way to spoil a database: a label for the test's name, the action on the closed file, and a
// piece of text the logged error has to contain.
struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
    const char* cause;
};

// GoogleTest finds this by argument lookup and prints the label; otherwise it would print the
// bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedDatabase : public Storage, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedDatabase, IsMovedAsideWithATimestampAndAFreshOneIsStarted) {
    WriteSampleDatabase();
    GetParam().apply(DatabaseFile());
    // Taken after the damage and before Open, as the reference for the file that is moved aside.
    const std::string damaged = ReadFile(DatabaseFile());
    LogCapture log;

    ASSERT_TRUE(Engine::Storage::Open(folder));
    const std::vector<std::string> moved = MovedAside(folder);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(IsTimestamped(moved[0])) << moved[0];
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
    EXPECT_TRUE(ReadFile(folder / moved[0]) == damaged) << "the damaged file is kept as it was";
    const std::vector<std::string> errors = ErrorsMentioning(log, moved[0]);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(DatabaseFile().string()));
    EXPECT_THAT(errors[0], HasSubstr(GetParam().cause));

    // The replacement starts empty, and the save and reopening below show that it works as a
    // lasting database.
    EXPECT_FALSE(Engine::SaveFile::KeyExists("BuildRes"));
    Engine::SaveFile::Save("BuildRes", 5);
    Reopen();
    EXPECT_EQ(Engine::SaveFile::Load("BuildRes", 0), 5);
}

// The cases reach different stages of opening. Garbage has no valid header; the truncated file
// keeps its first page and 1000 bytes of the second; the overwritten page leaves the header
// intact; the foreign table is sound SQLite with the wrong columns. The last argument turns each
// label into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Storage, DamagedDatabase,
    testing::Values(Damage{"Garbage", [](const fs::path& file) { WriteFile(file, std::string(8192, '?')); },
                           "file is not a database"},
                    Damage{"Truncated", [](const fs::path& file) { fs::resize_file(file, 4096 + 1000); },
                           "malformed"},
                    Damage{"PageOverwritten",
                           [](const fs::path& file) {
                               // Opening for both reading and writing keeps the existing content;
                               // output alone would empty the file.
                               std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
                               // Offset 8192 skips two pages, so only the third is overwritten.
                               out.seekp(4096 * 2);
                               out << std::string(4096, '\x7f');
                           },
                           "integrity check"},
                    Damage{"ForeignTable",
                           [](const fs::path& file) {
                               // The temporary connection closes at the end of the statement,
                               // which folds its log into the file before the test reads the
                               // damaged bytes.
                               RawDatabase(file).Exec("DROP TABLE prefs; CREATE TABLE prefs (name TEXT)");
                           },
                           "no such column"}),
    [](const testing::TestParamInfo<Damage>& damage) { return std::string(damage.param.name); });

TEST_F(Storage, LogFilesOfADamagedDatabaseAreMovedAsideWithIt) {
    WriteFile(DatabaseFile(), std::string(8192, '?'));
    // += joins without a separator and gives "tilefleet.db-wal"; / would name an entry inside a
    // folder.
    WriteFile(fs::path(DatabaseFile()) += "-wal", "old log");
    WriteFile(fs::path(DatabaseFile()) += "-shm", "old index");
    // A second damage in the same second must not overwrite the first one's files.
    ASSERT_TRUE(Engine::Storage::Open(folder));
    // Closing first releases the fresh database, so it can be replaced by the second damaged one.
    Engine::Storage::Close();
    WriteFile(DatabaseFile(), std::string(8192, '!'));
    ASSERT_TRUE(Engine::Storage::Open(folder));

    const std::vector<std::string> moved = MovedAside(folder);
    ASSERT_EQ(moved.size(), 2u);
    const std::string first = moved[0];
    EXPECT_EQ(ReadFile(folder / (first + "-wal")), "old log");
    // The -shm file only indexes the log, and SQLite rebuilds it on opening.
    EXPECT_TRUE(fs::exists(folder / (first + "-shm")));
    EXPECT_TRUE(ReadFile(folder / first) == std::string(8192, '?'));
    // Within the same second the second file gets a suffix; a second later it has its own stamp.
    EXPECT_TRUE(moved[1] == first + "-2" || moved[1] > first) << moved[1];
    EXPECT_TRUE(ReadFile(folder / moved[1]) == std::string(8192, '!'));
}

TEST_F(Storage, RowsThatCannotBeReadAreSkippedAndLeftInTheFile) {
    WriteSampleDatabase();
    {
        // The inner scope closes this connection before the engine opens the file.
        RawDatabase raw(DatabaseFile());
        // Each bad row breaks one rule: an unknown type, text or a fraction as an int, a number
        // beyond the int range, a blob as a string, a bool of 2, an unreadable date, an unclosed
        // list, a vector of two numbers. "good" and "spaced" are valid, the latter despite its
        // blanks.
        raw.Exec(
            "INSERT INTO prefs VALUES ('colour', 'rgb', 'red'), ('letters', 'int', 'abc'), "
            "('huge', 'int', 99999999999), ('fraction', 'int', 1.5), ('bytes', 'string', x'00ff'), "
            "('good', 'int', 7);"
            "INSERT INTO save VALUES ('flag', 'bool', 2), ('when', 'datetime', 'yesterday'), "
            "('list', 'int_list', '[1,2'), ('path', 'vector3_list', '[[1,2]]'), ('spaced', 'int_list', ' [ 4 "
            ", 5 ] ')");
    }
    LogCapture log;
    ASSERT_TRUE(Engine::Storage::Open(folder));

    for (const char* key : {"colour", "letters", "huge", "fraction", "bytes"}) {
        EXPECT_FALSE(Engine::Prefs::HasKey(key)) << key;
        EXPECT_TRUE(
            log.Contains(std::string("skipped the row \"") + key + "\" of table prefs", LogKind::Error))
            << key;
    }
    for (const char* key : {"flag", "when", "list", "path"}) {
        EXPECT_FALSE(Engine::SaveFile::KeyExists(key)) << key;
        EXPECT_TRUE(
            log.Contains(std::string("skipped the row \"") + key + "\" of table save", LogKind::Error))
            << key;
    }
    EXPECT_TRUE(log.Contains("unknown type \"rgb\"", LogKind::Error));
    EXPECT_EQ(Engine::Prefs::GetInt("good"), 7);
    EXPECT_EQ(Engine::SaveFile::Load<std::vector<int>>("spaced"), (std::vector<int>{4, 5}));
    EXPECT_EQ(Engine::SaveFile::Load("BuildRes", 0), 110);

    // One change in each table makes Close write to both, so the checks below show that a flush
    // leaves the skipped rows alone.
    Engine::Prefs::SetInt("good", 8);
    Engine::SaveFile::Save("BuildRes", 111);
    Engine::Storage::Close();
    RawDatabase raw(DatabaseFile());
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'colour'"), "red");
    EXPECT_EQ(raw.Text("SELECT type || ':' || value FROM prefs WHERE key = 'huge'"), "int:99999999999");
    // The blob starts with a zero byte, which would end a C string at once, so it is compared in
    // hexadecimal.
    EXPECT_EQ(raw.Text("SELECT hex(value) FROM prefs WHERE key = 'bytes'"), "00FF");
    EXPECT_EQ(raw.Text("SELECT value FROM save WHERE key = 'when'"), "yesterday");
    // BuildRes and the five inserted rows, four of them unreadable to the engine.
    EXPECT_EQ(raw.Integer("SELECT count(*) FROM save"), 6);
}

TEST_F(Storage, ADatabaseLockedByAnotherProcessIsLeftAlone) {
    WriteSampleDatabase();
    // Held in an optional so that the connection can be closed in the middle of the test.
    auto other = std::make_optional<RawDatabase>(DatabaseFile());
    // With a write-ahead log, readers carry on beside a writer. Switching to a rollback journal
    // first makes the exclusive lock keep readers out too. The update is never committed.
    other->Exec("PRAGMA journal_mode = DELETE; BEGIN EXCLUSIVE; UPDATE save SET value = 1");
    LogCapture log;

    EXPECT_FALSE(Engine::Storage::Open(folder));
    EXPECT_TRUE(log.Contains("is in use by another process", LogKind::Error));
    EXPECT_FALSE(Engine::Storage::IsOpen());
    EXPECT_TRUE(MovedAside(folder).empty());
    Engine::Prefs::SetInt("memory", 1);
    EXPECT_EQ(Engine::Prefs::GetInt("memory"), 1);

    other->Exec("ROLLBACK");
    other.reset();
    ASSERT_TRUE(Engine::Storage::Open(folder));
    // 110 and not 1: the other connection's update was rolled back.
    EXPECT_EQ(Engine::SaveFile::Load("BuildRes", 0), 110);
}

TEST_F(Storage, AFolderThatCannotBeCreatedLeavesTheStoresInMemory) {
    // A plain file stands where a parent folder is needed, so creating the path fails even for
    // root.
    WriteFile(folder / "file", "not a folder");
    LogCapture log;

    EXPECT_FALSE(Engine::Storage::Open(folder / "file" / "data"));
    EXPECT_TRUE(log.Contains("cannot create the data folder", LogKind::Error));
    EXPECT_FALSE(Engine::Storage::IsOpen());
    Engine::SaveFile::Save("BuildRes", 1);
    Engine::Storage::Flush();
    EXPECT_EQ(Engine::SaveFile::Load("BuildRes", 0), 1);
}

// Faults of the file system or of permissions are not damage: the player's file is kept as it is.
TEST_F(Storage, AReadOnlyDatabaseIsReadLeftUntouchedAndWrittenOnceItCanBe) {
    WriteSampleDatabase();
    fs::permissions(DatabaseFile(), fs::perms::owner_write, fs::perm_options::remove);
    const std::string before = ReadFile(DatabaseFile());
    LogCapture log;
    {
        // Root may write a file whatever its permissions, so without this the removed write
        // permission would have no effect in a test run as root.
        Tests::OrdinaryUser player;
        ASSERT_TRUE(Engine::Storage::Open(folder));
        EXPECT_EQ(Engine::SaveFile::Load("BuildRes", 0), 110) << "the progress is read";
        EXPECT_EQ(ErrorsMentioning(log, "is read-only").size(), 1u);
        Engine::SaveFile::Save("BuildRes", 250);
        Engine::Storage::Flush();
        // The failed flush keeps the write pending, while reads already answer the new 250.
        EXPECT_TRUE(Engine::Storage::HasPendingWrites());
        EXPECT_EQ(Engine::SaveFile::Load("BuildRes", 0), 250);
        EXPECT_TRUE(MovedAside(folder).empty());
        EXPECT_TRUE(ReadFile(DatabaseFile()) == before) << "the file is untouched";

        // A file's owner may change its permissions without special powers. The store stays open
        // meanwhile, so the next flush has to succeed without a reopening.
        fs::permissions(DatabaseFile(), fs::perms::owner_write, fs::perm_options::add);
        Engine::Storage::Flush();
        EXPECT_FALSE(Engine::Storage::HasPendingWrites()) << "the kept writes land once the file is writable";
        Engine::Storage::Close();
    }
    RawDatabase raw(DatabaseFile());
    EXPECT_EQ(raw.Integer("SELECT value FROM save WHERE key = 'BuildRes'"), 250);
    EXPECT_EQ(raw.Integer("SELECT count(*) FROM prefs"), 200);
}

TEST_F(Storage, AFullDiskAtStartLeavesTheDatabaseUntouchedForTheNextRun) {
    WriteSampleDatabase();
    const std::string before = ReadFile(DatabaseFile());
    LogCapture log;
    {
        // Too little room for the database's shared-memory index.
        Tests::FileSizeLimit full(8192);
        EXPECT_FALSE(Engine::Storage::Open(folder));
        // The store is closed after the failed Open, so this value lives in memory and must not
        // turn up in the next run.
        Engine::Prefs::SetInt("coins", 1);
        Engine::Storage::Close();
    }
    EXPECT_TRUE(log.Contains("left as it is", LogKind::Error));
    EXPECT_TRUE(MovedAside(folder).empty());
    EXPECT_TRUE(ReadFile(DatabaseFile()) == before);

    ASSERT_TRUE(Engine::Storage::Open(folder));
    EXPECT_EQ(Engine::SaveFile::Load("BuildRes", 0), 110);
    // The last of the sample keys, read back whole once the size limit is gone.
    EXPECT_EQ(Engine::Prefs::GetString("key199"), std::string(100, 'x'));
    EXPECT_FALSE(Engine::Prefs::HasKey("coins"));
}

TEST_F(Storage, AFullDiskWhilePlayingKeepsTheWritesAndTheFileHealthy) {
    WriteSampleDatabase();
    ASSERT_TRUE(Engine::Storage::Open(folder));
    LogCapture log;
    {
        // The limit equals the database's present size and applies to its log as well, so existing
        // bytes can be rewritten but nothing can grow past it.
        Tests::FileSizeLimit full(fs::file_size(DatabaseFile()));
        // About 100000 bytes of new values, against roughly 20000 in the sample, cannot fit under
        // the limit.
        for (int i = 0; i < 100; ++i) {
            Engine::Prefs::SetString("big" + std::to_string(i), std::string(1000, 'y'));
        }
        Engine::Storage::Flush();
        // The second failure must not be logged again; the test expects a single error for both
        // flushes.
        Engine::Storage::Flush();
        EXPECT_TRUE(Engine::Storage::HasPendingWrites());
    }
    EXPECT_EQ(ErrorsMentioning(log, "cannot write to").size(), 1u);
    {
        RawDatabase raw(DatabaseFile());
        EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
        // Still the 200 sample rows: the failed flush left none of its hundred behind.
        EXPECT_EQ(raw.Integer("SELECT count(*) FROM prefs"), 200);
    }
    EXPECT_TRUE(MovedAside(folder).empty());

    Engine::Storage::Flush();
    EXPECT_FALSE(Engine::Storage::HasPendingWrites()) << "written once there is room";
    Reopen();
    EXPECT_EQ(Engine::Prefs::GetString("big99"), std::string(1000, 'y'));
}

TEST_F(Storage, AStrayDirectoryInPlaceOfTheLogLeavesTheDatabaseUntouched) {
    WriteSampleDatabase();
    const fs::path log = fs::path(DatabaseFile()) += "-wal";
    // SQLite needs a regular file under this name, so the log cannot be opened, although the
    // database itself is sound.
    fs::create_directory(log);
    const std::string before = ReadFile(DatabaseFile());
    LogCapture capture;

    EXPECT_FALSE(Engine::Storage::Open(folder));
    EXPECT_TRUE(capture.Contains("tilefleet.db-wal is a directory", LogKind::Error));
    EXPECT_TRUE(MovedAside(folder).empty());
    EXPECT_TRUE(fs::is_directory(log));
    EXPECT_TRUE(ReadFile(DatabaseFile()) == before);
    Engine::Prefs::SetInt("coins", 1);
    EXPECT_EQ(Engine::Prefs::GetInt("coins"), 1) << "the run plays from memory";
    Engine::Storage::Close();

    // The directory is empty, so a plain remove is enough to clear the way for the next Open.
    fs::remove(log);
    ASSERT_TRUE(Engine::Storage::Open(folder));
    EXPECT_EQ(Engine::SaveFile::Load("BuildRes", 0), 110);
}

TEST_F(Storage, AFlushThatFindsTheWriteLockHeldSaysOnceThatTheStoreIsBusyAndKeepsTheWrites) {
    ASSERT_TRUE(Engine::Storage::Open(folder));
    RawDatabase other(DatabaseFile());
    // Takes the write lock at once, while the engine can still read; only its flushes are held up.
    other.Exec("BEGIN IMMEDIATE");
    LogCapture log;
    // Five flushes fail in a row but may log one error, and the pending value has to follow the
    // latest write, ending at 5.
    for (int frame = 1; frame <= 5; ++frame) {
        Engine::Prefs::SetInt("coins", frame);
        Engine::Storage::Flush();
    }
    EXPECT_EQ(ErrorsMentioning(log, "is busy").size(), 1u);
    EXPECT_TRUE(Engine::Storage::HasPendingWrites());
    EXPECT_EQ(Engine::Prefs::GetInt("coins"), 5);

    other.Exec("ROLLBACK");
    Engine::Storage::Flush();
    EXPECT_FALSE(Engine::Storage::HasPendingWrites());
    EXPECT_EQ(other.Integer("SELECT value FROM prefs WHERE key = 'coins'"), 5);
}

TEST_F(Storage, ASecondInstanceOnTheSameFolderPlaysWithoutSaving) {
    int ready[2];
    // The child reports through this pipe after its flush, so the parent goes on only when the
    // first instance holds the store and 100 is committed.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_NE(first, -1);
    if (first == 0) {
        Engine::Log::SetEchoToStderr(false);
        const char opened = Engine::Storage::Open(folder) ? 'y' : 'n';
        Engine::Prefs::SetInt("coins", 100);
        Engine::Storage::Flush();
        [[maybe_unused]] const auto written = write(ready[1], &opened, 1);
        // Keeps the first instance alive with its store open until the parent kills it.
        pause();
        // Ends without running destructors, so the child's copy of the fixture cannot delete the
        // folder the parent is using.
        std::_Exit(0);
    }
    // With the parent's copy of the writing end closed, a child that dies early makes the read
    // return 0 instead of blocking.
    close(ready[1]);
    char opened = 0;
    ASSERT_EQ(read(ready[0], &opened, 1), 1);
    close(ready[0]);
    ASSERT_EQ(opened, 'y');
    LogCapture log;

    EXPECT_FALSE(Engine::Storage::Open(folder));
    EXPECT_TRUE(log.Contains("another instance of the game", LogKind::Error));
    EXPECT_FALSE(Engine::Prefs::HasKey("coins")) << "nothing of the first instance's store is used";
    Engine::Prefs::SetInt("coins", 5);
    Engine::Storage::Flush();
    // The second instance's 5 stayed in its own memory; the file still has the first one's 100.
    EXPECT_EQ(RawDatabase(DatabaseFile()).Integer("SELECT value FROM prefs WHERE key = 'coins'"), 100);

    kill(first, SIGKILL);
    int status = 0;
    // Waiting until the child is gone ensures that its locks are released before the next Open.
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(Engine::Storage::Open(folder)) << "the lock of a killed instance goes with it";
    EXPECT_EQ(Engine::Prefs::GetInt("coins"), 100);
}

// Lets a test change one environment variable and puts the earlier state back on destruction, so
// later tests in the process see the original value.
class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name) : _name(name) {
        if (const char* value = std::getenv(name)) {
            // Copied because later setenv calls may invalidate the pointer. An empty optional
            // means the variable was not set, which differs from being set to an empty string.
            _saved = value;
        }
    }
    ~EnvironmentVariable() {
        if (_saved) {
            setenv(_name, _saved->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    void Set(const char* value) { setenv(_name, value, 1); }
    void Unset() { unsetenv(_name); }

private:
    // Kept as a pointer, so the name has to outlive the object; the string literals used below do.
    const char* _name;
    std::optional<std::string> _saved;
};

TEST(StorageDataDir, FollowsXdgDataHomeElseHome) {
    EnvironmentVariable dataHome("XDG_DATA_HOME");
    EnvironmentVariable home("HOME");
    // A fixed home makes the expected paths independent of the machine running the test.
    home.Set("/home/player");

    dataHome.Set("/data/here");
    EXPECT_EQ(Engine::Storage::DefaultDataDir(), fs::path("/data/here/tilefleet"));
    // A relative path is not accepted here, so the result is the same as with the variable unset.
    dataHome.Set("relative/ignored");
    EXPECT_EQ(Engine::Storage::DefaultDataDir(), fs::path("/home/player/.local/share/tilefleet"));
    dataHome.Unset();
    EXPECT_EQ(Engine::Storage::DefaultDataDir(), fs::path("/home/player/.local/share/tilefleet"));
}

}  // namespace
