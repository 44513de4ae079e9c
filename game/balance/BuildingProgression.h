#pragma once
#include <vector>

#include "game/balance/unlockables/UnlockableBuilding.h"
#include "game/balance/unlockables/UpgradeSObj.h"

namespace Voral::Balance {

// What a designer authors for building progression: the buildings every player has from the
// start, the order in which the others are unlocked, the card library, and the numbers of
// upgrading. The game's is read from data/buildings.json (Tilefleet::Content::BuildingsData).
struct BuildingProgression {
    // Not part of the unlock order: they start at level 1 for both sides.
    std::vector<Unlockables::UnlockableBuilding> BasicBuildings;
    // The first entry unlocks first.
    std::vector<Unlockables::UnlockableBuilding> UnlockOrder;
    Unlockables::UpgradeSObj Cards;
    // The next level costs the current level times this much money.
    int UpgradePriceStep = 50;
    // The highest level; upgrades are offered below it.
    int MaxLevel = 5;
    // Passed stages after which the enemies get a building the player bought by video.
    int EnemiesUnlockDelay = 3;
};

}  // namespace Voral::Balance
