/*
 * Keeps the unlock state of a list of definitions: the mask holds the saved identifiers, and a
 * cached split into unlocked and locked entries follows it. The split is built from the mask on
 * first need, and after that each lock or unlock changes both. Unlocks by index, identifier or
 * instance go through Unlock, which asks the unlocker, whereas UnlockRandom asks none. Entries are
 * held as pointers, so the definitions must outlive the list.
 */
#include "game/balance/unlockables/UnlockablesList.h"

#include <algorithm>

#include "game/balance/unlockables/AlwaysTrueUnlocker.h"

namespace Voral::Balance::Unlockables {

namespace {
// Removes the first occurrence, as the lists may hold one twice.
void RemoveFirst(UnlockablesList::Entries& list, const UnlockableBase* entry) {
    if (const auto found = std::ranges::find(list, entry); found != list.end()) {
        list.erase(found);
    }
}
}  // namespace

UnlockablesList::CashedLists& UnlockablesList::Cashed() {
    if (!_cashed) {
        CalculateCashedLists();
    }
    return *_cashed;
}

void UnlockablesList::CalculateCashedLists() {
    CashedLists lists;
    for (const UnlockableBase* entry : Unlockables) {
        (_unlockMask.Contains(entry->UnicUnlockableIdentificator()) ? lists.unlocked : lists.lockedYet)
            .push_back(entry);
    }
    _cashed = std::move(lists);
}

void UnlockablesList::MarkUnlocked(const UnlockableBase& unlockable) {
    // The split is fetched before the mask changes. Built afterwards, it would already list the
    // entry as unlocked, and the push below would add it twice.
    CashedLists& lists = Cashed();
    _unlockMask.MarkAsUnlocked(unlockable.UnicUnlockableIdentificator());
    RemoveFirst(lists.lockedYet, &unlockable);
    lists.unlocked.push_back(&unlockable);
}

bool UnlockablesList::Unlock(const UnlockableBase& unlockable, Unlocker& unlocker,
                             const UnlockableBase*& unlocked) {
    unlocked = &unlockable;
    // The unlocker is asked before anything is marked, since agreeing may take payment and a
    // refusal has to leave mask and split as they were.
    if (!unlockable.TryUnlock(unlocker)) {
        unlocked = nullptr;
        return false;
    }
    MarkUnlocked(unlockable);
    return true;
}

bool UnlockablesList::TryUnlockByIndex(int index, Unlocker& unlocker, const UnlockableBase*& unlocked) {
    return Unlock(*Unlockables.at(static_cast<std::size_t>(index)), unlocker, unlocked);
}

bool UnlockablesList::TryUnlockByIdentificator(int id, Unlocker& unlocker, const UnlockableBase*& unlocked) {
    unlocked = GetUnlockableByIdentificator(id);
    // Unlock gets the definition itself, not the pointer, so it can set unlocked to null on a
    // refusal without losing it.
    return unlocked != nullptr && Unlock(*unlocked, unlocker, unlocked);
}

bool UnlockablesList::TryUnlockByInstance(const UnlockableBase& unlockable, Unlocker& unlocker) {
    const UnlockableBase* unlocked = nullptr;
    return Contains(unlockable) && Unlock(unlockable, unlocker, unlocked);
}

void UnlockablesList::UnlockRandom(const UnlockableBase*& unlocked, Engine::RandomGenerator& random) {
    CashedLists& lists = Cashed();
    unlocked = nullptr;
    if (lists.lockedYet.empty()) {
        return;
    }
    // Range has to leave out its upper bound here: with 3 locked entries the index must be 0, 1 or
    // 2.
    const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(lists.lockedYet.size())));
    unlocked = lists.lockedYet[index];
    _unlockMask.MarkAsUnlocked(unlocked->UnicUnlockableIdentificator());
    lists.lockedYet.erase(lists.lockedYet.begin() + static_cast<std::ptrdiff_t>(index));
    lists.unlocked.push_back(unlocked);
}

const UnlockableBase* UnlockablesList::GetRandomFromUnlocked(Engine::RandomGenerator& random) {
    const Entries& unlocked = Cashed().unlocked;
    if (unlocked.empty()) {
        return nullptr;
    }
    return unlocked[static_cast<std::size_t>(random.Range(0, static_cast<int>(unlocked.size())))];
}

bool UnlockablesList::IsUnlockedByIndex(int index) {
    return IsUnlockedByInstance(*Unlockables.at(static_cast<std::size_t>(index)));
}

bool UnlockablesList::IsUnlockedByIdentificator(int id) {
    // Asks the mask alone, so a saved identifier that belongs to no definition in the list still
    // counts as unlocked.
    return _unlockMask.Contains(id);
}

bool UnlockablesList::IsUnlockedByInstance(const UnlockableBase& unlockable) {
    return _unlockMask.Contains(unlockable.UnicUnlockableIdentificator());
}

void UnlockablesList::Lock(const UnlockableBase& unlockable) {
    // Fetched before the mask changes, as in MarkUnlocked; a split built after MarkAsLocked would
    // hold the entry in lockedYet already.
    CashedLists& lists = Cashed();
    lists.lockedYet.push_back(&unlockable);
    RemoveFirst(lists.unlocked, &unlockable);
    _unlockMask.MarkAsLocked(unlockable.UnicUnlockableIdentificator());
}

void UnlockablesList::LockByIndex(int index) {
    Lock(*Unlockables.at(static_cast<std::size_t>(index)));
}

void UnlockablesList::LockByIdentificator(int id) {
    if (const UnlockableBase* entry = GetUnlockableByIdentificator(id)) {
        Lock(*entry);
    }
}

void UnlockablesList::LockByInstance(const UnlockableBase& unlockable) {
    if (Contains(unlockable)) {
        Lock(unlockable);
    }
}

void UnlockablesList::ResetAllToUnlocked() {
    AlwaysTrueUnlocker unlocker;
    for (int i = 0; i < Length(); ++i) {
        const UnlockableBase* unlocked = nullptr;
        TryUnlockByIndex(i, unlocker, unlocked);
    }
}

void UnlockablesList::ResetAllToLocked() {
    _unlockMask.ClearMask();
    // Rebuilt after the mask is emptied, so that every entry lands in lockedYet.
    CalculateCashedLists();
}

void UnlockablesList::VerifyMaskForMissedData() {
    // A copy: the mask changes while it is walked.
    const std::vector<int> identifiers = _unlockMask.GetEnumerator();
    // Only identifiers without a definition are dropped, and the split holds nothing but
    // definitions, so it needs no update. An identifier saved twice is met twice, and each time
    // one occurrence goes.
    for (const int id : identifiers) {
        if (GetUnlockableByIdentificator(id) == nullptr) {
            _unlockMask.MarkAsLocked(id);
        }
    }
}

bool UnlockablesList::Contains(const UnlockableBase& unlockable) const {
    return GetUnlockableByIdentificator(unlockable.UnicUnlockableIdentificator()) != nullptr;
}

const UnlockableBase* UnlockablesList::GetUnlockableByIdentificator(int id) const {
    const auto found = std::ranges::find(Unlockables, id, &UnlockableBase::UnicUnlockableIdentificator);
    return found != Unlockables.end() ? *found : nullptr;
}

const UnlockablesList::Entries& UnlockablesList::Unlocked() {
    return Cashed().unlocked;
}

// A copy, unlike the result of Unlocked(), so the caller can lock or unlock entries while walking
// it.
UnlockablesList::Entries UnlockablesList::UnlockedAsArray() {
    return Cashed().unlocked;
}

const UnlockablesList::Entries& UnlockablesList::LockedYet() {
    return Cashed().lockedYet;
}

UnlockablesList::Entries UnlockablesList::LockedYetAsArray() {
    return Cashed().lockedYet;
}

}  // namespace Voral::Balance::Unlockables
