/*
 * Draws one drowner template and spawns the stage's count of it; a null draw places nothing.
 */
#include "game/balance/DrownerGenerator.h"

#include "game/balance/Generator.h"

namespace Voral::Balance {

void DrownerGenerator::Generate(Generator& generator) {
    const StageSetting& stage = generator.CurrentStage();
    if (const std::string* drowner = stage.Drowers.GetRandom()) {
        Spawn(generator, stage.DrowersCount, *drowner);
    }
}

}  // namespace Voral::Balance
