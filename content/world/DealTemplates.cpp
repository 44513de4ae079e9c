// The map deals' floats: a hat on a buoy, a small deck in a raft mesh, a purse, and the mega turret
// raft, which no ship can bolt on until it is paid for (its tag is not a raft's). Each is a solid
// box the player's ship bumps into, and tells its deal of the bump.
#include <string>

#include "content/skins/SkinsData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/mapdeal/MapDealObject.h"
#include "game/skins/SkinSystem.h"
#include "game/units/HatCosmetic.h"
#include "game/world/WaterBob.h"

namespace Tilefleet::Content {

namespace {
using Engine::GameObject;
using Engine::Vector3;

constexpr const char* kDealTag = "MapDeal";
constexpr float kFloatSize = 1.4f;
const Engine::Color kBuoy(0.95f, 0.78f, 0.2f, 1.0f);
const Engine::Color kPurse(0.85f, 0.62f, 0.12f, 1.0f);

GameObject& AddShape(GameObject& parent, const char* name, const std::string& mesh, Vector3 position,
                     Vector3 size, Engine::Color color) {
    GameObject& shape = GameObject::Create(name, &parent.GetTransform());
    shape.GetTransform().SetLocalPosition(position);
    shape.GetTransform().SetLocalScale(size);
    shape.AddComponent<Engine::MeshFilter>().SetMesh(Engine::Mesh::Create(mesh));
    shape.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Engine::Material::Create(name, color));
    return shape;
}

// A buoy ringed in gold under whatever the deal shows as its second child.
void AddFloat(GameObject& root, const char* name) {
    root.SetName(name);
    root.SetTag(kDealTag);
    root.AddComponent<Engine::BoxCollider>().SetSize(Vector3(kFloatSize, 0.6f, kFloatSize));
    AddShape(root, "Buoy", "Barrel", Vector3(0.0f, -0.2f, 0.0f), Vector3(3.0f, 0.5f, 3.0f), kBuoy);
    root.AddComponent<Voral::MapDeal::MapDealObject>();
    root.AddComponent<Voral::World::WaterBob>();
}

void BuildHatDeal(GameObject& root) {
    AddFloat(root, "HatDeal");
    GameObject& shown = GameObject::Create("Hat", &root.GetTransform());
    shown.GetTransform().SetLocalPosition(Vector3(0.0f, 0.3f, 0.0f));
    shown.GetTransform().SetLocalScale(Vector3(3.0f));
    auto& hats = shown.AddComponent<Voral::Units::HatCosmetic>();
    for (const std::string& hat : SkinsData::Authored().Hats) {
        GameObject& model =
            AddShape(shown, hat.c_str(), hat, Vector3(0.0f), Vector3(1.0f), Engine::Color::White());
        model.SetActive(hats.hats.empty());
        hats.hats.emplace_back(&model);
    }
}

void BuildRaftMeshDeal(GameObject& root) {
    AddFloat(root, "RaftMeshDeal");
    AddShape(root, "Deck", "RaftTile", Vector3(0.0f, 0.3f, 0.0f), Vector3(0.6f),
             Voral::Skins::SkinSystem::kWood);
}

void BuildMoneyGemDeal(GameObject& root) {
    AddFloat(root, "MoneyGemDeal");
    AddShape(root, "Purse", "Chest", Vector3(0.0f, 0.3f, 0.0f), Vector3(1.0f), kPurse);
}

// The turret raft as the sea's own, but tagged so that no raft side takes it yet.
void BuildMegaTurretDeal(GameObject& root) {
    Engine::TemplateLibrary::Get(SkinsData::Authored().MapDeals.MegaTurretRaft).Build(root);
    root.SetName("MegaTurretDeal");
    root.SetTag(kDealTag);
    root.AddComponent<Voral::MapDeal::MapDealObject>();
}

const Engine::TemplateLibrary::Registration hatDeal("World/HatDeal", &BuildHatDeal);
const Engine::TemplateLibrary::Registration raftMeshDeal("World/RaftMeshDeal", &BuildRaftMeshDeal);
const Engine::TemplateLibrary::Registration moneyGemDeal("World/MoneyGemDeal", &BuildMoneyGemDeal);
const Engine::TemplateLibrary::Registration megaTurretDeal("World/MegaTurretDeal", &BuildMegaTurretDeal);
}  // namespace

}  // namespace Tilefleet::Content
