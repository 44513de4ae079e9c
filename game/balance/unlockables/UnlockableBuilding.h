#pragma once
#include <string>

#include "game/balance/unlockables/PassedStagesUnlocker.h"
#include "game/balance/unlockables/UnlockableBase.h"

namespace Voral::Balance::Unlockables {

// The authored definition of a building (a tile building that stands on a raft): what the cards
// and offers show, the raft that carries it, and how many passed stages it waits for before it is
// offered. The game's definitions come from data/buildings.json (Tilefleet::Content::BuildingsData
// finds one by its asset name).
class UnlockableBuilding : public UnlockableBase, public PassedStagesUnlocker::IPassedStagesUnlockable {
public:
    // Without a display name the asset name is shown.
    explicit UnlockableBuilding(std::string assetName, std::string name = "")
        : UnlockableBase(std::move(assetName)), _name(name.empty() ? AssetName() : std::move(name)) {}

    // The display name on the tower cards.
    const std::string& Name() const { return _name; }
    // Passed stages needed before the building is offered (stagesToUnlock).
    int RequiredPassedStageCount() const override { return stagesToUnlock; }

    // The template of the raft, with this building on it, that is brought to the player's ship when
    // the building is unlocked ("Rafts/Medicine").
    std::string RaftTemplate;
    // The icon on cards and offers.
    std::string UiIcon;
    // The template of extra information shown in the new-tower offer; empty for none.
    std::string InfoTemplate;
    int stagesToUnlock = 1;
    // Offers show TowerName + ":" + StrDes.
    std::string StrDes;
    std::string TowerName;

private:
    std::string _name;
};

}  // namespace Voral::Balance::Unlockables
