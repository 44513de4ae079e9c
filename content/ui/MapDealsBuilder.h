#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}
namespace Voral::MapDeal {
class MapDealSystem;
}
namespace Voral::Skins {
class HatUnitSkinManager;
class RaftMeshSkinManager;
}  // namespace Voral::Skins

namespace Tilefleet::Content {

struct SkinsData;

// The scene's map deals (a hat, a raft mesh, the mega turret and a purse, with the chances and
// prizes of data/skins.json) and their offer button on `canvas`, hidden until a deal is touched.
// The skin deals offer from the shops given, which may be null (those deals then place nothing).
class MapDealsBuilder {
public:
    struct Layout {
        Engine::Ref<Voral::MapDeal::MapDealSystem> system;
        // The offer over the touched deal, with its video button.
        Engine::Ref<Engine::GameObject> offer;
    };

    MapDealsBuilder() = delete;
    static Layout Build(Engine::GameObject& canvas, Voral::Skins::HatUnitSkinManager* hats,
                        Voral::Skins::RaftMeshSkinManager* meshes);
    static Layout Build(Engine::GameObject& canvas, Voral::Skins::HatUnitSkinManager* hats,
                        Voral::Skins::RaftMeshSkinManager* meshes, const SkinsData& data);
};

}  // namespace Tilefleet::Content
