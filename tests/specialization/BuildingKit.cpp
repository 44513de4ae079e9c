/*
 * Sets up the sea for the building tests and the steps they take in it: vessels and rafts are
 * created, bolted together, beaten and raised again. The constructor has to run first, because
 * SetPlayerLevel and the buildings work on the progression it puts into the scene.
 */
#include "tests/specialization/BuildingKit.h"

#include "content/balance/BuildingsData.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "game/balance/UnlockableEntities.h"
#include "game/battle/BattleSystem.h"
#include "game/core/MovementSystem.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinSystem.h"
#include "game/world/ExplosivePool.h"
#include "game/world/SinkSystem.h"

namespace Tests {

BuildingWorld::BuildingWorld() {
    // These three are static and outlive a test, so whatever the last one left in them is reset
    // here.
    Voral::Core::MovementSystem::GlobalLock = false;
    Voral::Core::MovementSystem::AreaSize = 100.0f;
    Voral::Battle::BattleSystem::ShipsBattleSystem.clear();
    Engine::Random::InitState(11);
    Engine::GameObject::Create("Pool").AddComponent<Voral::World::ExplosivePool>();
    // The scene's building progression, fresh: the buildings read the player's levels from it.
    Engine::GameObject::Create("UnlockableEntities")
        .AddComponent<Voral::Balance::UnlockableEntities>(
            Tilefleet::Content::BuildingsData::Authored().Progression);
}

Voral::Core::Ship& BuildingWorld::Vessel(const char* kind, Engine::Vector3 position, Engine::Color color) {
    Engine::GameObject& root = Engine::GameObject::Instantiate(std::string("Vessels/") + kind, position);
    Voral::Skins::ShipSkin::GetSkin(*root.GetComponent<Voral::Core::Ship>())
        .Wear(Engine::Material::Create("ShipRails", color), nullptr);
    Frames(1);
    return *root.GetComponent<Voral::Core::Ship>();
}

Voral::Core::Raft& BuildingWorld::LooseRaft(const std::string& raftTemplate, Engine::Vector3 position) {
    return *Engine::GameObject::Instantiate(raftTemplate, position).GetComponent<Voral::Core::Raft>();
}

Voral::Core::Raft& BuildingWorld::Join(Voral::Core::Ship& ship, Voral::Core::Raft& raft) {
    Voral::Core::Raft& last = *ship.Rafts.back();
    // With the last tile at x = 0 the raft lands at x = 2.4. The ship must already have a raft,
    // since back() on an empty list is undefined.
    raft.GetTransform().SetPosition(last.WorldPosition() + Engine::Vector3(2.4f, 0.0f, 0.0f));
    ship.OnRaftConnect(last, raft);
    return raft;
}

void BuildingWorld::SetPlayerLevel(const char* building, int level) {
    const auto* definition = Tilefleet::Content::BuildingsData::Find(building);
    if (definition == nullptr) {
        throw std::logic_error(std::string("No building ") + building);
    }
    Voral::Balance::PPSave& save = Voral::Balance::UnlockableEntities::Instance().GetSave();
    // Climbs one level at a time and never lowers: a level already reached, or 0, changes nothing.
    while (save.GetBUpgradeLevel(Voral::Balance::Personality::Player, *definition) < level) {
        int player = 0;
        int enemies = 0;
        save.LevelupBuilding(Voral::Balance::Personality::Player, *definition, player, enemies, false);
    }
}

void BuildingWorld::Beat(Voral::Core::Ship& ship, float seconds) {
    ship.Disable();
    Seconds(seconds);
}

bool BuildingWorld::Revive(Voral::Core::Ship& ship) {
    ship.GetSystem<Voral::Utility::SinkSystem>().UndrowShip();
    // Stops as soon as the ship is enabled, or gives up after 600 frames, ten seconds at 60 a
    // second.
    for (int frame = 0; frame < 600 && !ship.isEnable; ++frame) {
        Frames(1);
    }
    return ship.isEnable;
}

}  // namespace Tests
