#pragma once
#include "game/ui/UpgradeDeal.h"

namespace Voral::UI {

// More damage for the rest of the level: each purchase sets the ship's damage modifier one step
// higher (1.2, 1.3, ...) and costs 10 more than the last.
class MoreDpDeal : public UpgradeDeal {
public:
    std::string PlacemantName() const override { return "call_dp_upgrade"; }
    // "+20%", "+30%", ...
    std::string DispalayText() const override;
    int Cost() const override { return 10 * Counter + 10; }
    void Init() override;
};

}  // namespace Voral::UI
