/*
 * Lays loose rafts on random empty nodes: each round takes a node, lets Choose pick a template,
 * builds it there and hands the raft to the node as its island. DebrisCount sets the number of
 * attempts, not of rafts: a count of 5 means 10 tries, a round that yields no raft is not
 * repeated, and running out of nodes ends the work.
 */
#include "game/balance/RaftGenerator.h"

#include <limits>
#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/balance/Generator.h"
#include "game/balance/UnlockableEntities.h"
#include "game/core/Raft.h"
#include "game/world/NodeableToObject.h"

namespace Voral::Balance {

RaftGenerator::RaftGenerator()
    : _random(static_cast<std::uint32_t>(Engine::Random::Range(1, std::numeric_limits<int>::max()))) {}

void RaftGenerator::Generate(Generator& generator) {
    const int count = 2 * generator.CurrentStage().DebrisCount;
    for (int i = 0; i < count; ++i) {
        World::Node* node = generator.TakeRandomEmptyNode();
        if (node == nullptr) {
            return;
        }
        Engine::GameObject* copy = generator.Make(Choose(generator), node->Position);
        auto* raft = copy != nullptr ? copy->GetComponent<Core::Raft>() : nullptr;
        if (raft == nullptr) {
            continue;
        }
        // A raft on a node must know it; tiles made for ships carry no holder of their own.
        if (copy->GetComponent<World::INodeable>() == nullptr) {
            copy->AddComponent<World::NodeableToObject>();
        }
        node->SetIsland(raft);
    }
}

const std::string* RaftGenerator::Choose(Generator& generator) {
    const PPSave::BuildingList& unlocked = generator.EnemyBuildings();
    const int u = static_cast<int>(unlocked.size());
    // With no unlocked buildings the first test decides alone and nothing is drawn from _random.
    // Otherwise a draw below the chance goes on to pick a building, and one without a raft
    // template falls back to plain debris.
    if (u == 0 || _random.Value() >= _chanceToSpawnFromUnlocked) {
        return generator.CurrentStage().Debris.GetRandom();
    }
    const int index = _random.Range(0, u);
    if (index < 0 || index >= u) {
        if (PPSave* save = PPSave::Existing()) {
            save->ShowCashedInConsole();
        }
        throw std::out_of_range("Error in RaftGenerator script(index out of range)");
    }
    const std::string& raft = unlocked[static_cast<std::size_t>(index)]->RaftTemplate;
    return raft.empty() ? generator.CurrentStage().Debris.GetRandom() : &raft;
}

}  // namespace Voral::Balance
