/*
 * Rebuilds the list from the components on its own object, dropping whatever it held before.
 */
#include "game/mapdeal/MapDealSystem.h"

#include "engine/scene/GameObject.h"
#include "game/mapdeal/Deal.h"

namespace Voral::MapDeal {

void MapDealSystem::Awake() {
    Deals.clear();
    for (Deal* deal : GetGameObject().GetComponents<Deal>()) {
        Deals.emplace_back(deal);
    }
}

}  // namespace Voral::MapDeal
