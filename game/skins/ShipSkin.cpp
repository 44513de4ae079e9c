/*
 * Offers the lookup in two strengths: GetSkin for callers that require a SkinSystem, Find for
 * those that can go on without.
 */
#include "game/skins/ShipSkin.h"

#include "game/core/SystemConsumer.h"
#include "game/skins/SkinSystem.h"

namespace Voral::Skins {

SkinSystem& ShipSkin::GetSkin(const Core::SystemConsumer& ship) {
    return ship.GetSystem<SkinSystem>();
}

SkinSystem* ShipSkin::Find(const Core::SystemConsumer* ship) {
    return ship != nullptr && ship->HasSystem<SkinSystem>() ? &ship->GetSystem<SkinSystem>() : nullptr;
}

}  // namespace Voral::Skins
