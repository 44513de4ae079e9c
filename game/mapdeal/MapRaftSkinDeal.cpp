/*
 * Supplies SkinDeal with the raft mesh shop and shows the drawn mesh on the preview.
 */
#include "game/mapdeal/MapRaftSkinDeal.h"

#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "game/skins/RaftMeshSkinManager.h"

namespace Voral::MapDeal {

void MapRaftSkinDeal::OnClick() {
    Engine::Log::Info("开始执行激励");
    SkinDeal::OnClick();
}

Skins::SkinShopManager* MapRaftSkinDeal::Shop() const {
    return _skinShopManager.Get();
}

void MapRaftSkinDeal::Dress(Engine::GameObject& shown) const {
    const Skins::RaftMeshSkinManager* shop = _skinShopManager.Get();
    auto* mesh = shown.GetComponent<Engine::MeshFilter>();
    // The id doubles as an index into skinmesh: with 5 meshes, ids 0 to 4 are shown and 5 leaves
    // the template's own mesh in place.
    if (shop == nullptr || mesh == nullptr ||
        _id >= static_cast<int>(shop->RaftMeshSkinInfo.skinmesh.size())) {
        return;
    }
    mesh->SetMesh(shop->RaftMeshSkinInfo.skinmesh[static_cast<std::size_t>(_id)]);
}

}  // namespace Voral::MapDeal
