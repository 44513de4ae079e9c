/*
 * Copies the saved hat id into the ship's SkinSystem during Init, using the collector's hat count
 * as the bound. Without a collector there is no count to check against, so UsedHatId is left as it
 * was.
 */
#include "game/skins/PlayerHatSkin.h"

#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"
#include "game/skins/SkinCollector.h"
#include "game/skins/SkinPrefs.h"
#include "game/skins/SkinSystem.h"

namespace Voral::Skins {

namespace {
const Core::ShipSystemRegistry::Registration<PlayerHatSkin> registration("Voral.Skins.PlayerHatSkin",
                                                                         "Voral.Skins");
}  // namespace

void PlayerHatSkin::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    if (SkinCollector::Instance() == nullptr) {
        return;
    }
    ship.GetSystem<SkinSystem>().UsedHatId = SkinPrefs::UsedHat(SkinCollector::Hats());
}

}  // namespace Voral::Skins
