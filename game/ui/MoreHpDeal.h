#pragma once
#include "game/ui/UpgradeDeal.h"

namespace Voral::UI {

// More health for the rest of the level: each purchase sets the ship's health modifier one step
// higher (1.2, 1.3, ...) and costs 10 more than the last.
class MoreHpDeal : public UpgradeDeal {
public:
    std::string PlacemantName() const override { return "call_hp_upgrade"; }
    // "+20%", "+30%", ...
    std::string DispalayText() const override;
    int Cost() const override { return 10 * Counter + 10; }
    void Init() override;
};

}  // namespace Voral::UI
