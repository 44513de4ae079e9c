#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/skins/SkinsInfo.h"

namespace Engine {
class Material;
}

namespace Voral::Skins {

// The scene's tables of skins: the raft colours with their matching unit colours, the materials of
// a disabled ship and of a dead unit, the deck every raft tile wears, the raft meshes and how many
// hats there are. Registers itself as the scene's collector on creation. The static lookups clamp
// an index outside the tables to 0 and answer null when the scene has no collector, so that ships
// built in a scene without skins keep the look of their templates.
class SkinCollector : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Material>> Skins;
    std::shared_ptr<Engine::Material> DefaultSkins;
    std::vector<std::shared_ptr<Engine::Material>> SkinsUnit;
    std::shared_ptr<Engine::Material> DefaultSkinUnit;
    std::shared_ptr<Engine::Material> DeckMaterial;
    SkinsInfo SkinInfoRaftMesh;
    // Hat ids run from 0 (no hat) to HatCount - 1; the last is the VIP crown.
    int HatCount = 0;

    static SkinCollector* Instance() { return _instance.Get(); }

    static std::shared_ptr<Engine::Material> GetColor(int id);
    static std::shared_ptr<Engine::Material> GetDefaultSkin();
    static std::shared_ptr<Engine::Material> GetColorUnit(int id);
    static std::shared_ptr<Engine::Material> GetDefaultSkinUnit();
    static std::shared_ptr<Engine::Material> GetDeck();
    static std::shared_ptr<const Engine::Mesh> GetColorRaftMesh(int id);
    static std::shared_ptr<const Engine::Mesh> GetDefaultRaftMesh();
    // The sizes of the tables; 0 without a collector.
    static int ColorCount();
    static int RaftMeshCount();
    static int Hats();

    void Awake() override;

private:
    static inline Engine::Ref<SkinCollector> _instance;
};

}  // namespace Voral::Skins
