// The sea's pick-ups and the explosion effect: a money chest, a gem chest and an explosive barrel, each with
// a trigger volume that a raft's deck runs into, and a one-shot explosion that switches itself off after
// playing so that the scene's pool can hand it out again.
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/base/GemDebris.h"
#include "game/support/IGPopUps.h"
#include "game/world/Explosive.h"
#include "game/world/MoneyDebris.h"
#include "game/world/WaterBob.h"

namespace Tilefleet::Content {

namespace {
using Engine::GameObject;
using Engine::Vector3;

constexpr float kPickUpSize = 1.0f;
constexpr int kChestMoney = 50;
constexpr int kGemChestCrystals = 5;
constexpr float kExplosionSeconds = 1.0f;
// Short-lived sparks: a pool slot is free again about two seconds after its blast, so that sixty
// slots outlast the busiest battle.
constexpr float kSparkSeconds = 0.8f;

void AddPickUpBody(GameObject& root, const char* mesh) {
    root.AddComponent<Engine::MeshFilter>().SetMesh(
        Engine::Mesh::Create(mesh, Vector3(0.0f), Vector3(kPickUpSize * 0.8f)));
    root.AddComponent<Engine::MeshRenderer>();
    auto& trigger = root.AddComponent<Engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize(Vector3(kPickUpSize));
    root.AddComponent<Voral::World::WaterBob>();
}

void BuildChest(GameObject& root) {
    root.SetName("Chest");
    AddPickUpBody(root, "Chest");
    auto& chest = root.AddComponent<Voral::World::MoneyDebris>();
    chest.count = kChestMoney;
    // The chest's money floats up where it was taken.
    chest._onDeactivate.Add(&chest, [&chest] {
        if (InGamePopUps::IGPopUps::HasInstance()) {
            InGamePopUps::IGPopUps::Show(chest.GetTransform(), InGamePopUps::PresetType::Money,
                                         "+" + std::to_string(chest.count));
        }
    });
}

void BuildGemChest(GameObject& root) {
    root.SetName("GemChest");
    AddPickUpBody(root, "Chest");
    root.AddComponent<Voral::World::GemDebris>().count = kGemChestCrystals;
}

void BuildBarrel(GameObject& root) {
    root.SetName("ExplosiveBarrel");
    AddPickUpBody(root, "Barrel");
    root.AddComponent<Voral::World::Explosive>();
}

void BuildExplosion(GameObject& root) {
    root.SetName("Explosion");
    auto& effect = root.AddComponent<Engine::ParticleSystem>();
    effect.SetDuration(kExplosionSeconds);
    effect.SetLooping(false);
    effect.SetStartLifetime(kSparkSeconds);
    effect.SetPlayOnAwake(true);
    effect.SetStopAction(Engine::ParticleSystem::StopAction::Disable);
}

const Engine::TemplateLibrary::Registration chest("World/Chest", &BuildChest);
const Engine::TemplateLibrary::Registration gemChest("World/GemChest", &BuildGemChest);
const Engine::TemplateLibrary::Registration barrel("World/ExplosiveBarrel", &BuildBarrel);
const Engine::TemplateLibrary::Registration explosion("Effects/Explosion", &BuildExplosion);
}  // namespace

}  // namespace Tilefleet::Content
