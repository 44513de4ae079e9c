/*
 * Turns stored numbers into indices and flags that the skin code can use. The readers of an active
 * index pass it through Clamped, while unlock flags are kept one integer per index, with 1 as
 * unlocked. The writers store an index as given, without a range check.
 */
#include "game/skins/SkinPrefs.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"

namespace Voral::Skins {

std::string SkinPrefs::Indexed(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

int SkinPrefs::Clamped(int stored, int count, std::string_view key) {
    // With a count of 5, 4 passes while 5 and -1 become 0. A count of 0 also yields 0, so callers
    // test for an empty table before indexing.
    if (stored >= 0 && stored < count) {
        return stored;
    }
    Engine::Log::Error("Skins: stored " + std::string(key) + " " + std::to_string(stored) +
                       " is not one of " + std::to_string(count) + "; 0 is used");
    // The stored value is not corrected, so it counts again if the table grows to hold it.
    return 0;
}

int SkinPrefs::ActiveSkin(int count) {
    return Clamped(Engine::Prefs::GetInt(kActiveSkin), count, kActiveSkin);
}

int SkinPrefs::ActiveRaftMesh(int count) {
    return Clamped(Engine::Prefs::GetInt(kActiveRaftMesh), count, kActiveRaftMesh);
}

int SkinPrefs::UsedHat(int count) {
    return Clamped(Engine::SaveFile::Load<int>(kUsedHat, 0), count, kUsedHat);
}

bool SkinPrefs::IsUnlocked(std::string_view prefix, int index) {
    return Engine::Prefs::GetInt(Indexed(prefix, index)) == 1;
}

void SkinPrefs::Unlock(std::string_view prefix, int index) {
    Engine::Prefs::SetInt(Indexed(prefix, index), 1);
}

void SkinPrefs::GiveColor(int index) {
    // Changes storage only; buttons and ships show the colour once they read it again.
    Unlock(kUnlockedSkin, index);
    Engine::Prefs::SetInt(kActiveSkin, index);
}

}  // namespace Voral::Skins
