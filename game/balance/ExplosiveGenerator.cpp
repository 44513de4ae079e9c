/*
 * Hands the stage's mine count and the barrel template to Spawn.
 */
#include "game/balance/ExplosiveGenerator.h"

#include "game/balance/Generator.h"

namespace Voral::Balance {

void ExplosiveGenerator::Generate(Generator& generator) {
    Spawn(generator, generator.CurrentStage().Mines, _explosivBarrel);
}

}  // namespace Voral::Balance
