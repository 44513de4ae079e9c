/*
 * Keeps a list of identifiers in memory in step with its saved copy by writing the list on each
 * change. Lookups and single changes first go through LoadOnFirstUse, so that a change is made to
 * the saved list and not to the authored one.
 */
#include "game/balance/unlockables/UnlockMask.h"

#include <algorithm>

#include "game/balance/DataSaver.h"

namespace Voral::Balance::Unlockables {

void UnlockMask::LoadOnFirstUse() {
    if (!isPreloaded) {
        PreloadDataFromLocalSave();
    }
}

void UnlockMask::MarkAsUnlocked(int id) {
    LoadOnFirstUse();
    if (std::ranges::find(_mask, id) != _mask.end()) {
        return;
    }
    _mask.push_back(id);
    SaveMaskToPP();
}

void UnlockMask::MarkAsLocked(int id) {
    LoadOnFirstUse();
    if (const auto found = std::ranges::find(_mask, id); found != _mask.end()) {
        _mask.erase(found);
    }
    SaveMaskToPP();
}

bool UnlockMask::Contains(int id) {
    LoadOnFirstUse();
    return std::ranges::find(_mask, id) != _mask.end();
}

void UnlockMask::ClearMask() {
    _mask.clear();
    // isPreloaded is left alone, so a mask cleared before its first use reads the saved list back
    // at that use.
    SaveMaskToPP();
}

const std::vector<int>& UnlockMask::GetEnumerator() {
    LoadOnFirstUse();
    return _mask;
}

void UnlockMask::PreloadDataFromLocalSave() {
    UnlockableEntities::DataSaver::loadMaskFromPP(_mask, _name);
    isPreloaded = true;
}

void UnlockMask::SaveMaskToPP() const {
    UnlockableEntities::DataSaver::saveMaskToPP(_mask, _name);
}

}  // namespace Voral::Balance::Unlockables
