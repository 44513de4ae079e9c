#include "engine/storage/Storage.h"

#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/DateTime.h"

namespace Engine {

namespace {

struct StorageState {
    Database database;
    KeyValueStore prefs{"prefs", "Prefs"};
    KeyValueStore save{"save", "SaveFile"};
    std::filesystem::path file;
    bool flushFailing = false;
    bool exitHookInstalled = false;
};

StorageState& State() {
    static StorageState state;
    return state;
}

enum class OpenOutcome { Opened, InUse, Unusable };

OpenOutcome Failure(const Database& database, std::string& cause) {
    cause = database.ErrorText();
    return database.ErrorIsBusy() ? OpenOutcome::InUse : OpenOutcome::Unusable;
}

// Closes the database (or abandons it, leaving a file that could not be used as it is) and
// empties the stores.
void Shutdown(StorageState& state, bool abandon = false) {
    state.prefs.Detach();
    state.save.Detach();
    if (abandon) {
        state.database.Abandon();
    } else {
        state.database.Close();
    }
    state.prefs.Clear();
    state.save.Clear();
    state.file.clear();
    state.flushFailing = false;
}

OpenOutcome OpenAndLoad(StorageState& state, const std::filesystem::path& file, std::string& cause) {
    Database& database = state.database;
    std::string check;
    if (!database.Open(file) || !database.QueryText("PRAGMA quick_check", check)) {
        return Failure(database, cause);
    }
    if (check != "ok") {
        cause = "integrity check: " + check;
        return OpenOutcome::Unusable;
    }
    // With a write-ahead log and synchronous=NORMAL a commit is in the log before COMMIT returns,
    // so only losing power, not the process, can undo it.
    std::string mode;
    if (!database.QueryText("PRAGMA journal_mode = WAL", mode) ||
        !database.Exec("PRAGMA synchronous = NORMAL") || !state.prefs.Attach(database) ||
        !state.save.Attach(database)) {
        return Failure(database, cause);
    }
    if (mode != "wal") {
        Log::Error("Storage: " + file.string() + " keeps a " + mode +
                   " journal; a crash may lose the last writes");
    }
    state.file = file;
    return OpenOutcome::Opened;
}

OpenOutcome TryOpen(StorageState& state, const std::filesystem::path& file, std::string& cause) {
    const OpenOutcome outcome = OpenAndLoad(state, file, cause);
    if (outcome != OpenOutcome::Opened) {
        Shutdown(state, true);
    }
    return outcome;
}

bool AnyPartExists(const std::filesystem::path& file) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(std::filesystem::path(file) += suffix, error)) {
            return true;
        }
    }
    return false;
}

// Renames the database and its -wal and -shm files to one unused timestamped name. The main file
// goes first: a log left behind without it would otherwise be replayed into the fresh database,
// so any failure stops the fresh start.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& moved) {
    const std::string stem = file.string() + ".corrupt-" + DateTime::Now().Format("yyyyMMdd-HHmmss");
    std::filesystem::path target = stem;
    for (int copy = 2; AnyPartExists(target); ++copy) {
        target = stem + "-" + std::to_string(copy);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = std::filesystem::path(file) += suffix;
        std::error_code error;
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, std::filesystem::path(target) += suffix, error);
        }
        if (error) {
            return false;
        }
    }
    moved = target;
    return true;
}

bool StartFresh(StorageState& state, const std::filesystem::path& file, std::string cause) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        Log::Error("Storage: cannot create " + file.string() + " (" + cause +
                   "); keeping this run's data in memory only");
        return false;
    }
    std::filesystem::path moved;
    if (!MoveAside(file, moved)) {
        Log::Error("Storage: " + file.string() + " cannot be used (" + cause +
                   ") nor moved aside; keeping this run's data in memory only");
        return false;
    }
    Log::Error("Storage: " + file.string() + " could not be used (" + cause + "); moved it to " +
               moved.string() + " and started a fresh database");
    if (TryOpen(state, file, cause) != OpenOutcome::Opened) {
        Log::Error("Storage: cannot create a fresh " + file.string() + " (" + cause +
                   "); keeping this run's data in memory only");
        return false;
    }
    return true;
}

void InstallExitHook(StorageState& state) {
    // Registered after the log and the state exist, so it runs before either is destroyed.
    if (!state.exitHookInstalled) {
        state.exitHookInstalled = true;
        std::atexit(&Storage::Close);
    }
}

}  // namespace

bool Storage::Open(const std::filesystem::path& dataDir) {
    Close();
    StorageState& state = State();
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        Log::Error("Storage: cannot create the data folder " + dataDir.string() + " (" + error.message() +
                   "); keeping this run's data in memory only");
        return false;
    }
    const std::filesystem::path file = dataDir / kFileName;
    std::string cause;
    const OpenOutcome outcome = TryOpen(state, file, cause);
    if (outcome == OpenOutcome::InUse) {
        Log::Error("Storage: " + file.string() + " is in use by another process (" + cause +
                   "); keeping this run's data in memory only");
        return false;
    }
    if (outcome == OpenOutcome::Unusable && !StartFresh(state, file, cause)) {
        return false;
    }
    Log::Info("Storage: using " + file.string());
    InstallExitHook(state);
    return true;
}

void Storage::Close() {
    Flush();
    Shutdown(State());
}

bool Storage::IsOpen() {
    return State().database.IsOpen();
}

void Storage::Flush() {
    StorageState& state = State();
    if (!state.database.IsOpen()) {
        state.prefs.CommitChanges();
        state.save.CommitChanges();
        return;
    }
    if (!HasPendingWrites()) {
        return;
    }
    Database& database = state.database;
    if (database.Begin() && state.prefs.WriteChanges() && state.save.WriteChanges() && database.Commit()) {
        state.prefs.CommitChanges();
        state.save.CommitChanges();
        state.flushFailing = false;
        return;
    }
    const std::string cause = database.ErrorText();
    database.Rollback();
    if (!state.flushFailing) {
        Log::Error("Storage: cannot write to " + state.file.string() + " (" + cause +
                   "); the writes are kept for the next flush");
    }
    state.flushFailing = true;
}

void Storage::FlushIfDirty() {
    if (HasPendingWrites()) {
        Flush();
    }
}

bool Storage::HasPendingWrites() {
    const StorageState& state = State();
    return state.prefs.HasChanges() || state.save.HasChanges();
}

std::filesystem::path Storage::DatabasePath() {
    return State().file;
}

std::filesystem::path Storage::DefaultDataDir() {
    // Relative values of XDG_DATA_HOME are to be ignored, as the XDG base directory rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "tilefleet";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tilefleet";
    }
    return "tilefleet";
}

KeyValueStore& Storage::PrefsStore() {
    return State().prefs;
}

KeyValueStore& Storage::SaveStore() {
    return State().save;
}

}  // namespace Engine
