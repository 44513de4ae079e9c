#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/balance/unlockables/UnlockableBuilding.h"
#include "tests/storage/DataFolder.h"

namespace Tests {

// Definitions named by their asset names, display names alike.
std::vector<Voral::Balance::Unlockables::UnlockableBuilding> Buildings(
    std::initializer_list<const char*> names);

// Building progress on a real database in a fresh folder. Every test starts without a progress
// store (the engine-wide reset ends it), so the first Instance call of a test makes one from what
// the database holds.
class ProgressFolder : public DataFolder {
protected:
    ProgressFolder();

    // The game is closed and started again: the stores are flushed and closed, the progress store
    // ends with the process, and the database is opened anew.
    void Restart();
    // What the database file holds under `key` (the stores flushed first); nothing when absent.
    std::optional<std::int64_t> OnDisk(const std::string& key);
    // Every key in the file's Prefs, sorted, separated by blanks.
    std::string KeysOnDisk();
};

}  // namespace Tests
