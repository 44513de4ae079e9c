#pragma once
#include <string>

#include "game/balance/GeneratorModule.h"

namespace Voral::Balance {

// Places the stage's explosive barrels.
class ExplosiveGenerator : public GeneratorModule {
public:
    std::string _explosivBarrel = "World/ExplosiveBarrel";

    void Generate(Generator& generator) override;
};

}  // namespace Voral::Balance
