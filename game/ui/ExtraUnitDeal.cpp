#include "game/ui/ExtraUnitDeal.h"

#include <limits>

#include "engine/ui/NumberFormat.h"

namespace Voral::UI {

std::string ExtraUnitDeal::DispalayText() const {
    return Engine::NumberFormat::Signed(Counter + 4);
}

int ExtraUnitDeal::Cost() const {
    return std::numeric_limits<int>::max();  // never affordable: crew comes only for a video
}

void ExtraUnitDeal::Init() {
    isUseAds = false;
    DealAction = [this](Core::Ship&) {
        ExtraUnitAction.Raise(Counter + 4);
        ++Counter;
    };
}

}  // namespace Voral::UI
