#pragma once
#include <string>

#include "engine/math/RandomGenerator.h"
#include "engine/scene/Component.h"
#include "game/balance/IGeneratorComponent.h"

namespace Voral::Balance {

// Places 2 x DebrisCount loose rafts: plain ones from Debris, or by an even chance the raft of a
// building unlocked for the enemies. Draws those choices from its own generator, seeded from the
// engine's when the module is made, so that a seeded run lays the same sea.
class RaftGenerator : public Engine::Component, public IGeneratorComponent {
public:
    RaftGenerator();

    double _chanceToSpawnFromUnlocked = 0.5;

    void Generate(Generator& generator) override;

private:
    const std::string* Choose(Generator& generator);

    Engine::RandomGenerator _random;
};

}  // namespace Voral::Balance
