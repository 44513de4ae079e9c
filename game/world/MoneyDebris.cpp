#include "game/world/MoneyDebris.h"

#include "engine/platform/Haptics.h"
#include "game/ui/InGameUI.h"

namespace Voral::World {

void MoneyDebris::Deactivate() {
    Engine::Haptics::Play(Engine::HapticKind::LightImpact);
    if (UI::InGameUI* hud = UI::InGameUI::Instance) {
        hud->TakeChest(count);
    }
    _onDeactivate.Raise();
    Deactivator::Deactivate();
}

}  // namespace Voral::World
