/*
 * Opens a real database for building progress, restarts it within one process, and reads back what
 * reached the file. The disk readers flush first and then use a separate raw connection, so they
 * bypass the values held in memory.
 */
#include "tests/balance/ProgressKit.h"

#include <stdexcept>

#include "engine/storage/Storage.h"
#include "game/balance/PPSave.h"
#include "tests/storage/RawDatabase.h"

namespace Tests {

std::vector<Voral::Balance::Unlockables::UnlockableBuilding> Buildings(
    std::initializer_list<const char*> names) {
    std::vector<Voral::Balance::Unlockables::UnlockableBuilding> buildings;
    for (const char* name : names) {
        buildings.emplace_back(name);
    }
    return buildings;
}

ProgressFolder::ProgressFolder() {
    if (!Engine::Storage::Open(folder)) {
        throw std::runtime_error("cannot open a database in " + folder.string());
    }
}

void ProgressFolder::Restart() {
    Engine::Storage::Close();
    Voral::Balance::PPSave::DestroyInstance();
    if (!Engine::Storage::Open(folder)) {
        throw std::runtime_error("cannot open the database again in " + folder.string());
    }
}

std::optional<std::int64_t> ProgressFolder::OnDisk(const std::string& key) {
    Engine::Storage::Flush();
    RawDatabase raw(DatabaseFile());
    // Counts first, because a stored 0 has to be told apart from an absent key.
    if (raw.Integer("SELECT count(*) FROM prefs WHERE key = '" + key + "'") == 0) {
        return std::nullopt;
    }
    return raw.Integer("SELECT value FROM prefs WHERE key = '" + key + "'");
}

std::string ProgressFolder::KeysOnDisk() {
    Engine::Storage::Flush();
    RawDatabase raw(DatabaseFile());
    // group_concat gives NULL for an empty table, which coalesce turns into an empty text.
    return raw.Text("SELECT coalesce(group_concat(key, ' '), '') FROM (SELECT key FROM prefs ORDER BY key)");
}

}  // namespace Tests
