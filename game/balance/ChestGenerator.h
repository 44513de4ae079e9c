#pragma once
#include <string>

#include "game/balance/GeneratorModule.h"

namespace Voral::Balance {

// Places the stage's money chests.
class ChestGenerator : public GeneratorModule {
public:
    std::string _chest = "World/Chest";

    void Generate(Generator& generator) override;
};

}  // namespace Voral::Balance
