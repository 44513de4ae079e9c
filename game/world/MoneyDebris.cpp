/*
 * Pays out the chest with a light haptic, then removes it like any other pick-up.
 */
#include "game/world/MoneyDebris.h"

#include "game/ui/InGameUI.h"
#include "game/world/VibroMaster.h"

namespace Voral::World {

void MoneyDebris::Deactivate() {
    VibroMaster::UseHaptic(Engine::HapticKind::LightImpact);
    if (UI::InGameUI* hud = UI::InGameUI::Instance) {
        hud->TakeChest(count);
    }
    // Listeners run before the node is freed.
    _onDeactivate.Raise();
    Deactivator::Deactivate();
}

}  // namespace Voral::World
