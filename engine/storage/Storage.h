#pragma once
#include <filesystem>

namespace Engine {

class KeyValueStore;

// The home of the game's two persistent stores, Prefs and SaveFile: one SQLite database,
// tilefleet.db in the data folder. Both stores are read whole at Open and then work on memory;
// their pending writes go to the file together, in one transaction, at Flush: the frame loop
// calls FlushIfDirty at the end of every frame, Prefs::Save flushes, and so do Close and the
// process's normal exit. A committed flush survives the process being killed.
// One process at a time uses a data folder: Open locks it (tilefleet.lock), and a second
// instance plays in memory only, after saying so.
// While no database is open (a unit test of game logic, say) the stores work in memory only and
// Flush writes nothing.
// Only a database that is damaged (not a database, failing its integrity check, or holding
// foreign tables) is moved aside, as tilefleet.db.corrupt-<yyyyMMdd-HHmmss> with its -wal and -shm
// files, and a fresh one started, with an error logged. A fault that says nothing about the
// file's contents (permissions, I/O, a full disk, a directory in place of the log) leaves the file
// as it is: a file that could not be read leaves the run in memory; one that was read but cannot be
// written keeps the run's writes pending and tries again later. A flush never waits for another
// connection's write lock; after a failed flush FlushIfDirty waits a little longer before each
// further attempt. Main thread only.
class Storage {
public:
    static constexpr const char* kFileName = "tilefleet.db";

    // Locks `dataDir` and opens the database in it, creating the folder and the file when missing;
    // whatever the stores held before is replaced by the file's contents. False, after logging,
    // when the stores could not be read from a database (the folder is another instance's, the
    // file cannot be read, not even a fresh one can be made): they then work in memory only.
    static bool Open(const std::filesystem::path& dataDir);
    // Flushes, closes the database and empties the stores.
    static void Close();
    // Writes every pending write of both stores in one transaction. On a database error the
    // writes stay pending for the next flush and the error is logged (once until a flush works).
    static void Flush();
    // Flush when there is something to write and no failed flush asks to wait.
    static void FlushIfDirty();
    static bool HasPendingWrites();
    // Whether the stores belong to a database file (written now or, after a fault, later).
    static bool IsOpen();
    static std::filesystem::path DatabasePath();
    // $XDG_DATA_HOME/tilefleet, else $HOME/.local/share/tilefleet, else ./tilefleet.
    static std::filesystem::path DefaultDataDir();

private:
    friend class Prefs;
    friend class SaveFile;
    static KeyValueStore& PrefsStore();
    static KeyValueStore& SaveStore();
};

}  // namespace Engine
