#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/DateTime.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

// Start-up may wait a moment for another connection's checkpoint, and so may the last flush at
// exit, whose writes have no later chance; a frame's flush does not wait at all: a lock held
// elsewhere fails it at once, and the back-off below decides when to try again.
constexpr int kOpenBusyMilliseconds = 1000;
constexpr int kCloseBusyMilliseconds = 1000;
constexpr int kFrameBusyMilliseconds = 0;
// After a failed flush the frames leave the file alone for a while, twice as long after each
// further failure: a fault that lasts costs the frames nothing, one that clears is soon noticed.
constexpr Clock::duration kFirstRetryDelay = std::chrono::milliseconds(50);
constexpr Clock::duration kLongestRetryDelay = std::chrono::seconds(2);
constexpr const char* kLockFileName = "tilefleet.lock";

struct StorageState {
    Database database;
    KeyValueStore prefs{"prefs", "Prefs"};
    KeyValueStore save{"save", "SaveFile"};
    DataFolderLock folderLock;
    // The database the stores were read from and write to; empty while they work in memory only.
    std::filesystem::path file;
    bool flushFailing = false;
    Clock::duration retryDelay{};
    Clock::time_point nextAttempt{};
    bool exitHookInstalled = false;
};

StorageState& State() {
    static StorageState state;
    return state;
}

enum class OpenOutcome { Opened, InUse, Faulted, Damaged };

OpenOutcome Failure(const Database& database, std::string& cause) {
    cause = database.ErrorText();
    if (database.ErrorIsBusy()) {
        return OpenOutcome::InUse;
    }
    return database.ErrorIsDamage() ? OpenOutcome::Damaged : OpenOutcome::Faulted;
}

// Closes the connection without writing anything more into the file; the stores keep their
// values and pending writes.
void Disconnect(StorageState& state) {
    state.prefs.Detach();
    state.save.Detach();
    state.database.Abandon();
}

// Forgets the file and everything the stores held.
void Forget(StorageState& state) {
    state.prefs.Clear();
    state.save.Clear();
    state.file.clear();
    state.flushFailing = false;
    state.retryDelay = {};
    state.nextAttempt = {};
}

std::filesystem::path Beside(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file) += suffix;
}

bool CanWrite(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    close(descriptor);
    return true;
}

// SQLite gives the log and its index the database's permissions when it creates them, so a run on
// a read-only database leaves both read-only, and they would keep every later connection
// read-only after the database is made writable again. Once the database may be written, so may
// they.
void RestoreWritableParts(const std::filesystem::path& file) {
    if (!CanWrite(file)) {
        return;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path part = Beside(file, suffix);
        std::error_code error;
        if (std::filesystem::is_regular_file(part, error) && !CanWrite(part)) {
            std::filesystem::permissions(
                part, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                std::filesystem::perm_options::add, error);
        }
    }
}

// The write-ahead log, its settings and the tables' statements of an open connection.
bool PrepareWrites(StorageState& state, const std::filesystem::path& file) {
    Database& database = state.database;
    // With a write-ahead log and synchronous=NORMAL a commit is in the log before COMMIT returns,
    // so only losing power, not the process, can undo it.
    std::string mode;
    if (!database.QueryText("PRAGMA journal_mode = WAL", mode) ||
        !database.Exec("PRAGMA synchronous = NORMAL") || !state.prefs.Attach(database) ||
        !state.save.Attach(database)) {
        return false;
    }
    if (mode != "wal") {
        Log::Error("Storage: " + file.string() + " keeps a " + mode +
                   " journal; a crash may lose the last writes");
    }
    return true;
}

OpenOutcome OpenAndLoad(StorageState& state, const std::filesystem::path& file, std::string& cause) {
    Database& database = state.database;
    std::string check;
    RestoreWritableParts(file);
    if (!database.Open(file, kOpenBusyMilliseconds) || !database.QueryText("PRAGMA quick_check", check)) {
        return Failure(database, cause);
    }
    if (check != "ok") {
        cause = "integrity check: " + check;
        return OpenOutcome::Damaged;
    }
    if (!PrepareWrites(state, file) || !state.prefs.Load(database) || !state.save.Load(database)) {
        return Failure(database, cause);
    }
    database.SetBusyTimeout(kFrameBusyMilliseconds);
    state.file = file;
    return OpenOutcome::Opened;
}

OpenOutcome TryOpen(StorageState& state, const std::filesystem::path& file, std::string& cause) {
    const OpenOutcome outcome = OpenAndLoad(state, file, cause);
    if (outcome != OpenOutcome::Opened) {
        Disconnect(state);
        Forget(state);
    }
    return outcome;
}

bool AnyPartExists(const std::filesystem::path& file) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(Beside(file, suffix), error)) {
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
        const std::filesystem::path from = Beside(file, suffix);
        std::error_code error;
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, Beside(target, suffix), error);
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

// SQLite's reason, with the likelier one first when a directory stands where it keeps the log or
// its index (it only says it cannot open the file).
std::string Explained(const std::filesystem::path& file, const std::string& cause) {
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code error;
        const std::filesystem::path part = Beside(file, suffix);
        if (std::filesystem::is_directory(part, error)) {
            return part.filename().string() + " is a directory; " + cause;
        }
    }
    return cause;
}

// Opens the file again for the pending writes of stores that were read from it.
bool Reconnect(StorageState& state, std::string& cause) {
    RestoreWritableParts(state.file);
    Database& database = state.database;
    if (!database.Open(state.file, kFrameBusyMilliseconds) || !PrepareWrites(state, state.file)) {
        cause = database.ErrorText();
        Disconnect(state);
        return false;
    }
    if (database.IsReadOnly()) {
        cause = "the file is read-only";
        Disconnect(state);
        return false;
    }
    return true;
}

void NoteFailedFlush(StorageState& state, bool busy, const std::string& cause) {
    state.retryDelay = std::clamp(state.retryDelay * 2, kFirstRetryDelay, kLongestRetryDelay);
    state.nextAttempt = Clock::now() + state.retryDelay;
    if (state.flushFailing) {
        return;
    }
    state.flushFailing = true;
    if (busy) {
        Log::Error("Storage: " + state.file.string() + " is busy: another connection holds its write lock (" +
                   cause + "); the writes are kept and tried again shortly");
    } else {
        Log::Error("Storage: cannot write to " + state.file.string() + " (" + cause +
                   "); the file is left as it is and the writes are kept in memory and tried again later");
    }
}

void NoteWrittenFlush(StorageState& state) {
    if (state.flushFailing) {
        Log::Info("Storage: the kept writes are in " + state.file.string() + " again");
    }
    state.flushFailing = false;
    state.retryDelay = {};
    state.nextAttempt = {};
}

// One attempt to write every pending write, in one transaction; a lock held elsewhere is waited
// for up to `busyMilliseconds`.
void WritePending(StorageState& state, int busyMilliseconds) {
    std::string cause;
    if (!state.database.IsOpen() && !Reconnect(state, cause)) {
        NoteFailedFlush(state, false, cause);
        return;
    }
    Database& database = state.database;
    database.SetBusyTimeout(busyMilliseconds);
    if (database.Begin() && state.prefs.WriteChanges() && state.save.WriteChanges() && database.Commit()) {
        database.SetBusyTimeout(kFrameBusyMilliseconds);
        state.prefs.CommitChanges();
        state.save.CommitChanges();
        NoteWrittenFlush(state);
        return;
    }
    cause = database.ErrorText();
    const bool busy = database.ErrorIsBusy();
    database.Rollback();
    database.SetBusyTimeout(kFrameBusyMilliseconds);
    if (!busy) {
        // The next attempt opens the file afresh, which sees it made writable again.
        Disconnect(state);
    }
    NoteFailedFlush(state, busy, cause);
}

void FlushStores(StorageState& state, int busyMilliseconds) {
    if (state.file.empty()) {
        state.prefs.CommitChanges();
        state.save.CommitChanges();
        return;
    }
    if (Storage::HasPendingWrites()) {
        WritePending(state, busyMilliseconds);
    }
}

void InstallExitHook(StorageState& state) {
    // Registered after the log and the state exist, so it runs before either is destroyed.
    if (!state.exitHookInstalled) {
        state.exitHookInstalled = true;
        std::atexit(&Storage::Close);
    }
}

// Locks the data folder for this process; false, after saying why, when the run must not save.
bool LockFolder(StorageState& state, const std::filesystem::path& dataDir) {
    std::string cause;
    switch (state.folderLock.Take(dataDir / kLockFileName, cause)) {
        case DataFolderLock::Result::Taken:
            return true;
        case DataFolderLock::Result::HeldElsewhere:
            Log::Error("Storage: another instance of the game is using the data folder " + dataDir.string() +
                       "; this run plays without saving");
            return false;
        case DataFolderLock::Result::Failed:
            break;
    }
    Log::Error("Storage: cannot lock the data folder " + dataDir.string() + " (" + cause +
               "); this run plays without saving");
    return false;
}

// The stores were read from a file this run may not write: they keep its writes until it can.
void WaitForWritableFile(StorageState& state) {
    Log::Error(
        "Storage: " + state.file.string() +
        " is read-only; the progress is read from it and this run's writes are kept in memory until it "
        "can be written");
    Disconnect(state);
    state.flushFailing = true;
}

bool OpenLocked(StorageState& state, const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / Storage::kFileName;
    std::string cause;
    switch (TryOpen(state, file, cause)) {
        case OpenOutcome::Opened:
            break;
        case OpenOutcome::InUse:
            Log::Error("Storage: " + file.string() + " is in use by another process (" + cause +
                       "); keeping this run's data in memory only");
            return false;
        case OpenOutcome::Faulted:
            Log::Error(
                "Storage: cannot read " + file.string() + " (" + Explained(file, cause) +
                "); it is left as it is for the next start, and this run plays from memory without saving");
            return false;
        case OpenOutcome::Damaged:
            if (!StartFresh(state, file, cause)) {
                return false;
            }
            break;
    }
    if (state.database.IsReadOnly()) {
        WaitForWritableFile(state);
    }
    Log::Info("Storage: using " + file.string());
    InstallExitHook(state);
    return true;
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
    if (!LockFolder(state, dataDir)) {
        return false;
    }
    if (!OpenLocked(state, dataDir)) {
        // Nothing of this run goes to the folder, so another instance may use it.
        state.folderLock.Release();
        return false;
    }
    return true;
}

void Storage::Close() {
    StorageState& state = State();
    FlushStores(state, kCloseBusyMilliseconds);
    if (HasPendingWrites() && !state.file.empty()) {
        Log::Error("Storage: closing " + state.file.string() +
                   " with writes it could not take; they are lost");
    }
    state.prefs.Detach();
    state.save.Detach();
    state.database.Close();
    Forget(state);
    state.folderLock.Release();
}

bool Storage::IsOpen() {
    return !State().file.empty();
}

void Storage::Flush() {
    FlushStores(State(), kFrameBusyMilliseconds);
}

void Storage::FlushIfDirty() {
    // After a failure the frames wait for the next attempt's time; explicit flushes do not.
    if (HasPendingWrites() && Clock::now() >= State().nextAttempt) {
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
