/*
 * Works out a colour from the player's stored one and loads it, the default mesh and the deck into
 * the ship's SkinSystem. A single Paint at the end applies them together.
 */
#include "game/skins/RandomSkinToShip.h"

#include "engine/math/Random.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"
#include "game/skins/SkinCollector.h"
#include "game/skins/SkinPrefs.h"
#include "game/skins/SkinSystem.h"

namespace Voral::Skins {

namespace {
const Core::ShipSystemRegistry::Registration<RandomSkinToShip> registration("Voral.Skins.RandomSkinToShip",
                                                                            "Voral.Skins");
}  // namespace

int RandomSkinToShip::OtherColor(int playerColor, int count) {
    // With fewer than two colours there is no other one to give, and a count of 0 must not reach
    // the modulo.
    if (count < 2) {
        return 0;
    }
    // Player 3 of 5 shifts by 1 to 4, giving 4, 0, 1 or 2; only a shift of 0 or 5 would return 3.
    return (playerColor + Engine::Random::Range(1, count)) % count;
}

void RandomSkinToShip::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    if (SkinCollector::Instance() == nullptr) {
        return;
    }
    const int count = SkinCollector::ColorCount();
    SkinSystem& skin = ship.GetSystem<SkinSystem>();
    skin.SetColor(OtherColor(SkinPrefs::ActiveSkin(count), count));
    skin.RaftMesh = SkinCollector::GetDefaultRaftMesh();
    skin.DeckMaterial = SkinCollector::GetDeck();
    skin.Paint();
}

}  // namespace Voral::Skins
