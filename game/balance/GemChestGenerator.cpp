/*
 * Hands the fixed gem chest count and template to Spawn.
 */
#include "game/balance/GemChestGenerator.h"

#include "game/balance/Generator.h"

namespace Voral::Balance {

void GemChestGenerator::Generate(Generator& generator) {
    Spawn(generator, kGemChests, _gemChest);
}

}  // namespace Voral::Balance
