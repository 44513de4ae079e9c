/*
 * Passes a button press to VibroMaster as a selection haptic.
 */
#include "game/ui/VibrationUI.h"

#include "game/world/VibroMaster.h"

namespace Voral::UI {

void VibrationUI::OnVibration() {
    World::VibroMaster::UseHaptic(Engine::HapticKind::Selection);
}

}  // namespace Voral::UI
