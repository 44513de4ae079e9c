/*
 * Hands the stage's chest count and the chest template to Spawn.
 */
#include "game/balance/ChestGenerator.h"

#include "game/balance/Generator.h"

namespace Voral::Balance {

void ChestGenerator::Generate(Generator& generator) {
    Spawn(generator, generator.CurrentStage().Chests, _chest);
}

}  // namespace Voral::Balance
