/*
 * Fills nodes one by one until the count is met or no empty node is left.
 */
#include "game/balance/GeneratorModule.h"

#include "engine/scene/GameObject.h"
#include "game/balance/Generator.h"

namespace Voral::Balance {

void GeneratorModule::Spawn(Generator& generator, int count, const std::string& objectToSpawn) {
    for (int i = 0; i < count; ++i) {
        World::Node* node = generator.TakeRandomEmptyNode();
        if (node == nullptr) {
            return;
        }
        // When no copy could be made, the node still counts as taken.
        if (Engine::GameObject* copy = generator.Make(&objectToSpawn, node->Position)) {
            node->SetObject(copy);
        }
    }
}

}  // namespace Voral::Balance
