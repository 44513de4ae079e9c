#pragma once
#include "engine/events/Event.h"
#include "game/ui/UpgradeDeal.h"

namespace Voral::UI {

// The revival after a lost stage, only for a video: raises ExtraUnitAction (with 0), which the
// level manager answers by reviving the player.
class ReviveDeal : public UpgradeDeal {
public:
    Engine::Event<int> ExtraUnitAction;

    std::string PlacemantName() const override { return "revive_player_by_ad"; }
    std::string DispalayText() const override { return "-"; }
    int Cost() const override;
    void Init() override;
};

}  // namespace Voral::UI
