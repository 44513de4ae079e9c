/*
 * Supplies SkinDeal with the hat shop and puts hat `_id` on the preview; an object without a
 * HatCosmetic stays as it was.
 */
#include "game/mapdeal/MapHatSkinDeal.h"

#include "engine/scene/GameObject.h"
#include "game/skins/HatUnitSkinManager.h"
#include "game/units/HatCosmetic.h"

namespace Voral::MapDeal {

Skins::SkinShopManager* MapHatSkinDeal::Shop() const {
    return _skinShopManager.Get();
}

void MapHatSkinDeal::Dress(Engine::GameObject& shown) const {
    if (auto* hats = shown.GetComponent<Units::HatCosmetic>()) {
        hats->SetHat(_id);
    }
}

}  // namespace Voral::MapDeal
