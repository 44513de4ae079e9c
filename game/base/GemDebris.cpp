/*
 * Pays the crystals before raising its event, and leaves the base class's deactivation until last.
 */
#include "game/base/GemDebris.h"

#include "game/balance/BuildResources.h"
#include "game/world/VibroMaster.h"

namespace Voral::World {

void GemDebris::Deactivate() {
    VibroMaster::UseHaptic(Engine::HapticKind::LightImpact);
    Currency::BuildResources::AddBuildRes(count);
    _onDeactivate.Raise();
    Deactivator::Deactivate();
}

}  // namespace Voral::World
