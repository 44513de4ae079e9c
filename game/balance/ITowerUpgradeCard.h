#pragma once
#include <functional>
#include <string>

#include "game/balance/unlockables/UnlockableBuilding.h"

namespace Voral::Balance {

class UnlockableEntities;

// One card of the building upgrade grid, as UnlockableEntities fills it: the building, its level
// and the button that unlocks or upgrades it. Implemented by a component on a card object under
// the grid; the manager finds the cards among the grid's active children.
class ITowerUpgradeCard {
public:
    // Told the building's new level after an unlock by video.
    using OnFinishUnlock = std::function<void(int currentLevel)>;
    // Told the new level and true after an upgrade; (0, false) when the money ran short.
    using OnFinishUpgrade = std::function<void(int currentLevel, bool isUpgrading)>;
    // What the buttons call; false when nothing will happen (the video was refused, the money ran
    // short). The finish callbacks may run after a video, once the card is gone: a card binds them
    // to a handle of itself.
    using UnlockTower =
        std::function<bool(const Unlockables::UnlockableBuilding& tower, OnFinishUnlock onFinish)>;
    using UpgradeTower = std::function<bool(const Unlockables::UnlockableBuilding& tower, int upgradePrice,
                                            OnFinishUpgrade onFinish)>;

    virtual ~ITowerUpgradeCard() = default;

    // Shows the building: its name, its level, the unlock number (the level of the game from which
    // it can be unlocked) and the button of its state given the game's `currentLevel`. The card
    // copies what it keeps.
    virtual void SetupUI(UnlockableEntities& manager, const Unlockables::UnlockableBuilding& tower,
                         const std::string& towerName, int towerUpgradeLevel, int towerUnlockLevel,
                         const std::string& towerIcon, int currentLevel) = 0;
    virtual void SetupCallbacks(UnlockTower unlockTower, UpgradeTower upgradeTower) = 0;
    // Shows the building's stored player level again.
    virtual void UpdateUiAfterUpgrade() = 0;
    // Deactivates the card.
    virtual void Hide() = 0;
};

}  // namespace Voral::Balance
