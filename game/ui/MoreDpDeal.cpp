#include "game/ui/MoreDpDeal.h"

#include "engine/ui/NumberFormat.h"
#include "game/battle/IUpgradable.h"
#include "game/core/Ship.h"

namespace Voral::UI {

std::string MoreDpDeal::DispalayText() const {
    return Engine::NumberFormat::Signed(10 * Counter + 20) + "%";
}

void MoreDpDeal::Init() {
    isUseAds = false;
    DealAction = [this](Core::Ship& player) {
        // The modifier is set, not multiplied: the deals do not stack on each other.
        player.GetSystem<Upgrades::IUpgradable>().SetDamageMod(1.2f + 0.1f * static_cast<float>(Counter));
        ++Counter;
    };
}

}  // namespace Voral::UI
