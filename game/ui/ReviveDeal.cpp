#include "game/ui/ReviveDeal.h"

#include <limits>

namespace Voral::UI {

int ReviveDeal::Cost() const {
    return std::numeric_limits<int>::max();  // never affordable: a revival costs a video
}

void ReviveDeal::Init() {
    isUseAds = false;
    DealAction = [this](Core::Ship&) {
        ExtraUnitAction.Raise(0);
        ++Counter;
    };
}

}  // namespace Voral::UI
