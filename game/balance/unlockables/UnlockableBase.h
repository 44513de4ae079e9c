#pragma once
#include <string>
#include <string_view>

#include "game/balance/unlockables/Unlocker.h"

namespace Voral::Balance::Unlockables {

// An authored thing that can be unlocked, named by its asset name. The asset name is what the
// saved progress is keyed by (through its identifier), so an asset must never be renamed once
// players have progress. Definitions are plain values; lists of them elsewhere refer to the copy
// an owner keeps for as long as the lists live.
class UnlockableBase : public Unlocker::IUnlockParams {
public:
    explicit UnlockableBase(std::string assetName) : _assetName(std::move(assetName)) {}

    const std::string& AssetName() const { return _assetName; }

    // The identifier every progress key of this unlockable contains: IdentificatorOf its asset
    // name, computed once and kept.
    int UnicUnlockableIdentificator() const;

    // Asks the unlocker only; nothing else changes.
    bool TryUnlock(Unlocker& unlocker) const { return unlocker.CheckUnlockPossibility(*this); }

    // The 32-bit string hash of a name, taken over its UTF-16 code units (the name is UTF-8; bytes
    // that are no UTF-8 are skipped): two 33-multiply-xor chains over the even and the odd units,
    // combined as h1 + h2 * 1566083941. Saved progress stays readable only while this stays the
    // same: "abc" is 1099313834.
    static int IdentificatorOf(std::string_view assetName);

private:
    std::string _assetName;
    // 0 stands for not computed yet, so a name that hashes to 0 is hashed at every call.
    mutable int cashedIdentificator = 0;
};

}  // namespace Voral::Balance::Unlockables
