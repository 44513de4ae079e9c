/*
 * Runs one list operation per number key and logs the outcome. The building unlocks use an
 * AlwaysTrueUnlocker, so they are refused only when the list has no such entry, while the skin
 * purchase can also be refused over money. The lists write their changes to the saved progress
 * through their masks, so a key press here alters that progress too.
 */
#include "game/balance/unlockables/Tester.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/balance/unlockables/AlwaysTrueUnlocker.h"
#include "game/balance/unlockables/MoneyUnlocker.h"

namespace Voral::Balance::Unlockables {

using Engine::Input;
using Engine::KeyCode;
using Engine::Log;

// The keys are tested one after another, so several pressed in the same frame all act, with
// locking everything last.
void Tester::Update() {
    if (Input::GetKeyDown(KeyCode::Alpha1)) {
        UnlockFirstBuilding();
    }
    if (Input::GetKeyDown(KeyCode::Alpha2)) {
        UnlockBuildingByIdentificator();
    }
    if (Input::GetKeyDown(KeyCode::Alpha3)) {
        UnlockBuildingByInstance();
    }
    if (Input::GetKeyDown(KeyCode::Alpha4)) {
        BuyFirstSkin();
    }
    if (Input::GetKeyDown(KeyCode::Alpha5)) {
        LockFirstBuilding();
    }
    if (Input::GetKeyDown(KeyCode::Alpha6)) {
        TellFirstBuilding();
    }
    if (Input::GetKeyDown(KeyCode::Alpha0)) {
        LockEverything();
    }
}

void Tester::UnlockFirstBuilding() {
    AlwaysTrueUnlocker unlocker;
    const UnlockableBase* unlocked = nullptr;
    if (_unlockableBuildings.TryUnlockByIndex(0, unlocker, unlocked)) {
        // A true result means that unlocked has been set, so it can be read here.
        Log::Info(unlocked->AssetName() + " unlocked by index.");
    }
}

void Tester::UnlockBuildingByIdentificator() {
    AlwaysTrueUnlocker unlocker;
    const UnlockableBase* unlocked = nullptr;
    if (_unlockableBuildings.TryUnlockByIdentificator(_unlockableIdentificator, unlocker, unlocked)) {
        Log::Info(unlocked->AssetName() + " unlocked by identificator.");
    } else {
        Log::Info("There is no unlockable with such identificator in unlockablesList.");
    }
}

void Tester::UnlockBuildingByInstance() {
    AlwaysTrueUnlocker unlocker;
    // The null test comes first, because the instance is passed on by reference.
    if (_unlockableBuilding != nullptr &&
        _unlockableBuildings.TryUnlockByInstance(*_unlockableBuilding, unlocker)) {
        Log::Info(_unlockableBuilding->AssetName() + " unlocked by instance.");
    } else {
        Log::Info("There is no such unlockable in unlockablesList.");
    }
}

void Tester::BuyFirstSkin() {
    // The purse is a copy of _myMoney and is written back only after a purchase: 10 with a skin at
    // 1 leaves 9, a refusal leaves 10.
    MoneyUnlocker unlocker(_myMoney);
    const UnlockableBase* unlocked = nullptr;
    if (_unlockableSkins.TryUnlockByIndex(0, unlocker, unlocked)) {
        _myMoney = unlocker.AvailableMoney;
        Log::Info(unlocked->AssetName() + " unlocked by money.");
    } else {
        Log::Info("Not enough money to unlock or this unlockable can't be unlocked by money.");
    }
}

void Tester::LockFirstBuilding() {
    // Index 0 must exist: locking and the log line both look it up with a checked access.
    _unlockableBuildings.LockByIndex(0);
    Log::Info(_unlockableBuildings.Unlockables.at(0)->AssetName() + " locked.");
}

void Tester::TellFirstBuilding() {
    const bool unlocked = _unlockableBuildings.IsUnlockedByIndex(0);
    Log::Info(_unlockableBuildings.Unlockables.at(0)->AssetName() +
              (unlocked ? " is unlocked." : " is locked."));
}

void Tester::LockEverything() {
    _unlockableBuildings.ResetAllToLocked();
    _unlockableSkins.ResetAllToLocked();
    Log::Info("Unlock save cleared.");
}

}  // namespace Voral::Balance::Unlockables
