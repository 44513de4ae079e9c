#include "game/balance/BossGenerator.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/balance/BossContainer.h"
#include "game/balance/Generator.h"
#include "game/balance/ShipAssembly.h"
#include "game/core/GameLayers.h"
#include "game/core/IUpgradable.h"
#include "game/core/Ship.h"
#include "game/world/DeathEventSystem.h"
#include "game/world/ShipDisplayer.h"

namespace Voral::Balance {

namespace {
// The generated boss is always built this far below the surface.
constexpr float kAssemblyDepth = 10.0f;
constexpr float kModificatorStep = 0.1f;
}  // namespace

void BossGenerator::GenerateBoss(Generator& generator) {
    Utility::ShipDisplayer::OnClearCheckEvent.Raise();
    Engine::Log::Info("Boss is Go!!!");
    OnBossCalled.Raise();
    const StageSetting& stage = generator.CurrentStage();
    if (stage.BossSize == 0) {
        return;
    }
    World::Node* node = generator.GetNodeAwayFromScreen();
    if (node == nullptr) {
        Engine::Log::Error("BossGenerator: no free node for the boss");
        return;
    }
    Core::Ship* boss = MakeBoss(generator, *node);
    _boss = boss;
    if (boss != nullptr) {
        ListenForDeath(*boss);
    }
}

Core::Ship* BossGenerator::MakeBoss(Generator& generator, const World::Node& node) {
    const StageSetting& stage = generator.CurrentStage();
    if (!stage.Boss.empty()) {
        if (Engine::TemplateLibrary::Has(stage.Boss)) {
            return CreateUniqueBoss(stage.Boss, node.Position, static_cast<float>(stage.GameArea),
                                    &generator.GetTransform());
        }
        Engine::Log::Error("BossGenerator: no boss template '" + stage.Boss +
                           "'; the generated boss is used");
    }
    for (int i = 0; i < stage.BossInfluence - 1; ++i) {
        generator.Make(stage.Drowers.GetRandom(), node.Position);
    }
    Core::Ship& boss = CreateShip(stage.BossSize, "Boss", node, _bossTemplate, generator);
    generator.EnemyIslands.emplace_back(&boss.GetGameObject());
    if (boss.HasSystem<Core::IUpgradable>()) {
        auto& stats = boss.GetSystem<Core::IUpgradable>();
        const float raise = static_cast<float>(generator.EnemyModificator()) * kModificatorStep;
        stats.SetHealtyMod(stats.HealtyMod() + raise);
        stats.SetDamageMod(stats.DamageMod() + raise);
    }
    return &boss;
}

Core::Ship& BossGenerator::CreateShip(int debrisSize, const std::string& /*name*/, const World::Node& node,
                                      const std::string& spawnObject, Generator& generator) {
    Engine::Transform* stageRoot = &generator.GetTransform();
    ShipAssembly assembly(spawnObject, node.Position, kAssemblyDepth, stageRoot);
    const StageSetting& stage = generator.CurrentStage();
    for (int i = 0; i < debrisSize; ++i) {
        assembly.TryAttach([&stage] { return stage.Debris.GetFirst(); }, stageRoot);
    }
    for (const std::string& extra : stage.BossDebris) {
        assembly.TryAttach([&extra] { return &extra; }, stageRoot);
    }
    return assembly.Finish();
}

Core::Ship* BossGenerator::CreateUniqueBoss(const std::string& bossShip, Engine::Vector3 position,
                                            float areaSize, Engine::Transform* parent) {
    Engine::GameObject& arrangement =
        Engine::GameObject::Instantiate(bossShip, position, Engine::kIdentityRotation, parent);
    auto* container = arrangement.GetComponent<BossContainer>();
    if (container == nullptr) {
        Engine::Log::Error("BossGenerator: '" + bossShip + "' has no BossContainer");
        return nullptr;
    }
    const float size = container->Size;
    if (size > areaSize - glm::length(position)) {
        position -= Engine::Mathf::Normalized(position) * size;
    }
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(
             position, size, 1u << Core::GameLayers::Raft, Engine::QueryTriggerInteraction::Collide)) {
        Engine::GameObject& object = collider->GetGameObject();
        // The arrangement's own tiles stay where it put them.
        if (object.GetComponentInParent<BossContainer>() == container) {
            continue;
        }
        Engine::Log::Info(object.Name());
        object.GetTransform().SetPosition(
            Engine::Mathf::Normalized(object.GetTransform().Position() - position) * size);
    }
    arrangement.GetTransform().SetPosition(position);
    return container->BossShip.Get();
}

void BossGenerator::ListenForDeath(Core::Ship& boss) {
    auto* death = boss.GetComponent<World::DeathEventSystem>();
    // A boss is only beaten through this event; one that came without it gets it here.
    if (death == nullptr) {
        death = &boss.GetGameObject().AddComponent<World::DeathEventSystem>();
    }
    death->OnDeathEvent.Add(this, &BossGenerator::OnBossDeath);
}

void BossGenerator::OnBossDeath() {
    OnBossDefeated.Raise();
}

}  // namespace Voral::Balance
