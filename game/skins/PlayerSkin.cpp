#include "game/skins/PlayerSkin.h"

#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"
#include "game/skins/SkinCollector.h"
#include "game/skins/SkinPrefs.h"
#include "game/skins/SkinSystem.h"

namespace Voral::Skins {

namespace {
const Core::ShipSystemRegistry::Registration<PlayerSkin> registration("Voral.Skins.PlayerSkin",
                                                                      "Voral.Skins");
}  // namespace

void PlayerSkin::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    if (SkinCollector::Instance() == nullptr) {
        return;
    }
    SkinSystem& skin = ship.GetSystem<SkinSystem>();
    skin.SetColor(SkinPrefs::ActiveSkin(SkinCollector::ColorCount()));
    // The stored mesh here, not only in the mesh shop: a scene without the shop keeps the decks.
    skin.RaftMesh =
        SkinCollector::GetColorRaftMesh(SkinPrefs::ActiveRaftMesh(SkinCollector::RaftMeshCount()));
    skin.DeckMaterial = SkinCollector::GetDeck();
    skin.Paint();
}

}  // namespace Voral::Skins
