#pragma once
#include <string>
#include <string_view>

namespace Voral::Skins {

// The stored skin state: which raft colour and raft mesh are active and which are unlocked (in
// Prefs), and which hat the player's units wear (in the save file). An index is written right
// after its prefix ("UnlockedSkin3"). Stored indices come from any build of the game, so every
// reader clamps them to the tables it indexes.
class SkinPrefs {
public:
    SkinPrefs() = delete;

    static constexpr const char* kActiveSkin = "ActiveSkin";
    static constexpr const char* kUnlockedSkin = "UnlockedSkin";
    static constexpr const char* kActiveRaftMesh = "ActiveSkinRaftMesh";
    static constexpr const char* kUnlockedRaftMesh = "UnlockedSkinRaftMesh";
    static constexpr const char* kUsedHat = "USE_HAT_PLAYER_ID";
    static constexpr const char* kHatUnlocked = "USE_HAT_PLAYER_ID_";
    static constexpr const char* kVipHat = "USE_VIP_HAT_PLAYER";

    static std::string Indexed(std::string_view prefix, int index);
    // `stored` when it indexes a table of `count` entries; otherwise 0, logged naming `key`.
    static int Clamped(int stored, int count, std::string_view key);

    // The active raft colour and mesh of tables with `count` entries.
    static int ActiveSkin(int count);
    static int ActiveRaftMesh(int count);
    // The worn hat of `count` hats.
    static int UsedHat(int count);

    // Whether "UnlockedSkin" + index (or another prefix) holds 1.
    static bool IsUnlocked(std::string_view prefix, int index);
    static void Unlock(std::string_view prefix, int index);
    // Unlocks raft colour `index` and makes it the active one, as the daily rewards give it.
    static void GiveColor(int index);
};

}  // namespace Voral::Skins
