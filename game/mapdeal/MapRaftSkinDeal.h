#pragma once
#include "engine/core/Ref.h"
#include "game/mapdeal/SkinDeal.h"

namespace Voral::Skins {
class RaftMeshSkinManager;
}

namespace Voral::MapDeal {

// Floats a deck in a locked raft mesh; the mesh shop unlocks and lays it for a video.
class MapRaftSkinDeal : public SkinDeal {
public:
    Engine::Ref<Skins::RaftMeshSkinManager> _skinShopManager;

    void OnClick() override;

protected:
    Skins::SkinShopManager* Shop() const override;
    void Dress(Engine::GameObject& shown) const override;
};

}  // namespace Voral::MapDeal
