/*
 * Runs the common pick-up removal, then adds a failure haptic.
 */
#include "game/world/Explosive.h"

#include "game/world/VibroMaster.h"

namespace Voral::World {

void Explosive::Deactivate() {
    Deactivator::Deactivate();
    VibroMaster::UseHaptic(Engine::HapticKind::Failure);
}

}  // namespace Voral::World
