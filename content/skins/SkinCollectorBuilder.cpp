/*
 * Turns skin data into engine materials and meshes and hangs them on a new SkinCollector object.
 * The overload without arguments passes the authored data to the other one, which does the work.
 */
#include "content/skins/SkinCollectorBuilder.h"

#include "content/skins/SkinsData.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/skins/SkinCollector.h"

namespace Tilefleet::Content {

Voral::Skins::SkinCollector& SkinCollectorBuilder::Build() {
    return Build(SkinsData::Authored());
}

Voral::Skins::SkinCollector& SkinCollectorBuilder::Build(const SkinsData& data) {
    auto& collector = Engine::GameObject::Create("SkinCollector").AddComponent<Voral::Skins::SkinCollector>();
    // Both lists grow in the same pass, so one index gives the raft and the unit material of one
    // colour: with the default colours, index 1 holds RaftBlue and UnitBlue.
    for (const SkinsData::Colour& colour : data.Colors) {
        collector.Skins.push_back(Engine::Material::Create("Raft" + colour.Name, colour.Raft));
        collector.SkinsUnit.push_back(Engine::Material::Create("Unit" + colour.Name, colour.Unit));
    }
    collector.DefaultSkins = Engine::Material::Create("RaftDisabled", data.DisabledRails);
    collector.DefaultSkinUnit = Engine::Material::Create("UnitDead", data.DeadUnit);
    collector.DeckMaterial = Engine::Material::Create("Deck", data.Deck);
    collector.SkinInfoRaftMesh.skinmesh = data.MakeRaftMeshes();
    collector.HatCount = static_cast<int>(data.Hats.size());
    return collector;
}

}  // namespace Tilefleet::Content
