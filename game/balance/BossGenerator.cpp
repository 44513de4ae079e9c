/*
 * Answers the boss call of a stage: GenerateBoss announces the boss, takes a node from the
 * generator and lets MakeBoss choose between a named arrangement and a ship assembled from rafts.
 * The arrangement is instantiated whole and then moved into place, after loose objects have been
 * pushed out of its circle. The assembled ship is put together below the surface and gets stronger
 * with the generator's modificator. Both ways end in ListenForDeath, which ties the boss's death
 * event to OnBossDefeated. The generator's grid must exist before any of this runs.
 */
#include "game/balance/BossGenerator.h"

#include <algorithm>
#include <vector>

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
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/units/Unit.h"
#include "game/world/Deactivator.h"
#include "game/world/DeathEventSystem.h"
#include "game/world/ShipDisplayer.h"

namespace Voral::Balance {

namespace {
// The generated boss is always built this far below the surface.
constexpr float kAssemblyDepth = 10.0f;
constexpr float kModificatorStep = 0.1f;
// Pick-ups keep the default layer.
constexpr int kPickUpLayer = 0;
}  // namespace

void BossGenerator::GenerateBoss(Generator& generator) {
    Utility::ShipDisplayer::OnClearCheckEvent.Raise();
    Engine::Log::Info("Boss is Go!!!");
    OnBossCalled.Raise();
    const StageSetting& stage = generator.CurrentStage();
    // A BossSize of 0 ends the call here, even when the stage names an arrangement. The events
    // above have already been raised by then.
    if (stage.BossSize == 0) {
        return;
    }
    World::Node* node = generator.GetNodeAwayFromScreen();
    if (node == nullptr) {
        Engine::Log::Error("BossGenerator: no free node for the boss");
        return;
    }
    Core::Ship* boss = MakeBoss(generator, *node);
    // MakeBoss may return null, and _boss is then emptied too, so it does not go on naming an
    // earlier ship.
    _boss = boss;
    if (boss != nullptr) {
        ListenForDeath(*boss);
    }
}

Core::Ship* BossGenerator::MakeBoss(Generator& generator, const World::Node& node) {
    const StageSetting& stage = generator.CurrentStage();
    if (!stage.Boss.empty()) {
        if (Engine::TemplateLibrary::Has(stage.Boss)) {
            // A null from here is passed on as it is: an arrangement without a container or boss
            // ship is not replaced by a generated boss.
            return CreateUniqueBoss(stage.Boss, node.Position, static_cast<float>(stage.GameArea),
                                    &generator.GetTransform());
        }
        Engine::Log::Error("BossGenerator: no boss template '" + stage.Boss +
                           "'; the generated boss is used");
    }
    // One drowner fewer than BossInfluence: 3 makes two at the node, while 1 or 0 makes none.
    for (int i = 0; i < stage.BossInfluence - 1; ++i) {
        generator.Make(stage.Drowers.GetRandom(), node.Position);
    }
    Core::Ship& boss = CreateShip(stage.BossSize, "Boss", node, _bossTemplate, generator);
    generator.EnemyIslands.emplace_back(&boss.GetGameObject());
    if (boss.HasSystem<Core::IUpgradable>()) {
        auto& stats = boss.GetSystem<Core::IUpgradable>();
        // The raise is added to what the template already has: a modificator of 3 adds 0.3 to both
        // values.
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
    // debrisSize counts attempts to attach, and the result of each is ignored, so the ship can end
    // up with fewer rafts than asked for.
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
    // The circle would cross the edge. With areaSize 40, position (30, 0, 0) and size 15, only 10
    // is left outside, so the position becomes (15, 0, 0).
    if (size > areaSize - glm::length(position)) {
        position -= Engine::Mathf::Normalized(position) * size;
    }
    // The sphere is searched around the corrected position, so this has to follow the pull
    // inwards.
    MoveLooseAside(position, size, *container);
    arrangement.GetTransform().SetPosition(position);
    return container->BossShip.Get();
}

bool BossGenerator::IsLoose(const Engine::GameObject& object) {
    // A Deactivator makes an object loose even on a ship, which is why it is tested before the
    // raft and unit rules.
    if (object.GetComponent<World::Deactivator>() != nullptr) {
        return true;
    }
    const bool onShip = object.GetComponentInParent<Core::Ship>() != nullptr;
    if (object.GetComponent<Core::Raft>() != nullptr) {
        return !onShip;
    }
    const auto* unit = object.GetComponent<Units::Unit>();
    // A unit that is already initialised is left where it is, even when it stands on no ship.
    return unit != nullptr && !unit->IsInit() && !onShip;
}

void BossGenerator::MoveLooseAside(Engine::Vector3 position, float size, const BossContainer& arrangement) {
    constexpr std::uint32_t kLooseLayers =
        (1u << Core::GameLayers::Raft) | (1u << Core::GameLayers::Unit) | (1u << kPickUpLayer);
    // An object with several colliders is found once for each of them; this list lets it be moved
    // and logged a single time.
    std::vector<Engine::GameObject*> moved;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(
             position, size, kLooseLayers, Engine::QueryTriggerInteraction::Collide)) {
        Engine::GameObject& object = collider->GetGameObject();
        // The arrangement's own parts stay where it put them, and so does every part of a ship.
        if (object.GetComponentInParent<BossContainer>() == &arrangement || !IsLoose(object) ||
            std::ranges::find(moved, &object) != moved.end()) {
            continue;
        }
        moved.push_back(&object);
        Engine::Log::Info(object.Name());
        Engine::Transform& transform = object.GetTransform();
        const Engine::Vector3 at = transform.Position();
        Engine::Vector3 away =
            Engine::Mathf::Normalized(Engine::Vector3(at.x - position.x, 0.0f, at.z - position.z));
        if (away == Engine::Vector3(0.0f)) {
            away = Engine::Vector3(1.0f, 0.0f, 0.0f);
        }
        // Height is kept and only x and z change: around (10, 0, 0) with size 6, an object at (12,
        // 1, 0) lands at (16, 1, 0). One exactly above or below the centre has no direction of its
        // own and goes along +x.
        transform.SetPosition(Engine::Vector3(position.x, at.y, position.z) + away * size);
    }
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
