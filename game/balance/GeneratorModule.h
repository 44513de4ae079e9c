#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/balance/IGeneratorComponent.h"

namespace Voral::Balance {

// A module that puts copies of one template on random empty nodes.
class GeneratorModule : public Engine::Component, public IGeneratorComponent {
public:
    // `count` copies of `objectToSpawn` under the module's object, each on a node drawn from the
    // empty ones, which then counts as taken.
    void Spawn(Generator& generator, int count, const std::string& objectToSpawn);
};

}  // namespace Voral::Balance
