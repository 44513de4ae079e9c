#pragma once
#include "engine/core/Ref.h"
#include "game/mapdeal/SkinDeal.h"

namespace Voral::Skins {
class HatUnitSkinManager;
}

namespace Voral::MapDeal {

// Floats a locked hat; the hat shop unlocks and puts it on for a video.
class MapHatSkinDeal : public SkinDeal {
public:
    Engine::Ref<Skins::HatUnitSkinManager> _skinShopManager;

protected:
    Skins::SkinShopManager* Shop() const override;
    void Dress(Engine::GameObject& shown) const override;
};

}  // namespace Voral::MapDeal
