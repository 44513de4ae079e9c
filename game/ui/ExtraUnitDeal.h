#pragma once
#include "engine/events/Event.h"
#include "game/ui/UpgradeDeal.h"

namespace Voral::UI {

// More crew: raises ExtraUnitAction with 4 units the first time, 5 the next, and so on; its
// listeners add them. Only ever granted for a video.
class ExtraUnitDeal : public UpgradeDeal {
public:
    Engine::Event<int> ExtraUnitAction;

    std::string PlacemantName() const override { return "call_more_unit"; }
    // "+4", "+5", ...
    std::string DispalayText() const override;
    int Cost() const override;
    void Init() override;
};

}  // namespace Voral::UI
