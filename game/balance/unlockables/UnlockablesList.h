#pragma once
#include <optional>
#include <vector>

#include "engine/math/RandomGenerator.h"
#include "game/balance/unlockables/UnlockMask.h"
#include "game/balance/unlockables/UnlockableBase.h"
#include "game/balance/unlockables/Unlocker.h"

namespace Voral::Balance::Unlockables {

// An authored list of unlockables whose unlocked state is its mask. It keeps the entries split
// into an unlocked and a still-locked list, computed on first need; unlocking and locking move an
// entry from one to the other without looking, so an entry unlocked (or locked) twice is listed
// twice until the lists are computed again. The entries are authored definitions that outlive the
// list.
class UnlockablesList {
public:
    using Entries = std::vector<const UnlockableBase*>;

    UnlockablesList(Entries unlockables, UnlockMask unlockMask)
        : Unlockables(std::move(unlockables)), _unlockMask(std::move(unlockMask)) {}

    // Asks the unlocker about entry `index` (which must exist); on its yes the entry is marked in
    // the mask and moved to the unlocked list, and `unlocked` is it. On its no, `unlocked` is null.
    bool TryUnlockByIndex(int index, Unlocker& unlocker, const UnlockableBase*& unlocked);
    // The same for the entry with that identifier; false when there is none.
    bool TryUnlockByIdentificator(int id, Unlocker& unlocker, const UnlockableBase*& unlocked);
    // The same for the given unlockable; false unless the list holds one with its identifier.
    bool TryUnlockByInstance(const UnlockableBase& unlockable, Unlocker& unlocker);
    // Unlocks an entry of the still-locked list drawn with `random`; `unlocked` is it, or null
    // when everything is unlocked.
    void UnlockRandom(const UnlockableBase*& unlocked, Engine::RandomGenerator& random);
    // An entry of the unlocked list drawn with `random`, or null when there is none.
    const UnlockableBase* GetRandomFromUnlocked(Engine::RandomGenerator& random);

    bool IsUnlockedByIndex(int index);
    bool IsUnlockedByIdentificator(int id);
    bool IsUnlockedByInstance(const UnlockableBase& unlockable);
    // Moves the entry to the locked list and takes its identifier from the mask; the last two do
    // nothing for an unlockable the list does not hold.
    void LockByIndex(int index);
    void LockByIdentificator(int id);
    void LockByInstance(const UnlockableBase& unlockable);

    // Unlocks every entry; locks every entry (the mask emptied and saved, the lists computed anew).
    void ResetAllToUnlocked();
    void ResetAllToLocked();
    // Takes from the mask every identifier that belongs to no entry (one save per removal).
    void VerifyMaskForMissedData();

    bool Contains(const UnlockableBase& unlockable) const;
    const UnlockableBase* GetUnlockableByIdentificator(int id) const;

    const Entries& Unlocked();
    Entries UnlockedAsArray();
    const Entries& LockedYet();
    Entries LockedYetAsArray();
    int Length() const { return static_cast<int>(Unlockables.size()); }
    void SaveMaskToPP() const { _unlockMask.SaveMaskToPP(); }
    // Splits the entries anew, in list order, by whether the mask holds their identifier.
    void CalculateCashedLists();

    Entries Unlockables;

private:
    struct CashedLists {
        Entries lockedYet;
        Entries unlocked;
    };

    CashedLists& Cashed();
    bool Unlock(const UnlockableBase& unlockable, Unlocker& unlocker, const UnlockableBase*& unlocked);
    void MarkUnlocked(const UnlockableBase& unlockable);
    void Lock(const UnlockableBase& unlockable);

    UnlockMask _unlockMask;
    std::optional<CashedLists> _cashed;
};

}  // namespace Voral::Balance::Unlockables
