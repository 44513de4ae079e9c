#pragma once
#include "game/balance/GeneratorModule.h"

namespace Voral::Balance {

// Places the stage's drowners, all of one template drawn once per stage from Drowers.
class DrownerGenerator : public GeneratorModule {
public:
    void Generate(Generator& generator) override;
};

}  // namespace Voral::Balance
