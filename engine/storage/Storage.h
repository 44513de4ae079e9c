#pragma once
#include <filesystem>

namespace Engine {

class KeyValueStore;

// The home of the game's two persistent stores, Prefs and SaveFile: one SQLite database,
// tilefleet.db in the data folder. Both stores are read whole at Open and then work on memory;
// their pending writes go to the file together, in one transaction, at Flush: the frame loop
// calls FlushIfDirty at the end of every frame, Prefs::Save flushes, and so do Close and the
// process's normal exit. A committed flush survives the process being killed.
// While no database is open (a unit test of game logic, say) the stores work in memory only and
// Flush writes nothing.
// A database that cannot be opened or read, or fails its integrity check, is moved aside as
// tilefleet.db.corrupt-<yyyyMMdd-HHmmss> (with its -wal and -shm files), an error is logged and a
// fresh database is started. Main thread only.
class Storage {
public:
    static constexpr const char* kFileName = "tilefleet.db";

    // Opens the database in `dataDir`, creating the folder and the file when missing; whatever the
    // stores held before is replaced by the file's contents. False, after logging, when no database
    // could be opened (not even a fresh one, or the file is locked by another process): the
    // stores then work in memory only.
    static bool Open(const std::filesystem::path& dataDir);
    // Flushes, closes the database and empties the stores.
    static void Close();
    static bool IsOpen();
    // Writes every pending write of both stores in one transaction. On a database error the
    // writes stay pending for the next flush and the error is logged (once until a flush works).
    static void Flush();
    static void FlushIfDirty();
    static bool HasPendingWrites();
    // The open database file; empty while none is open.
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
