#pragma once
#include <string>

#include "game/balance/GeneratorModule.h"

namespace Voral::Balance {

// Places the stage's two gem chests, whatever the stage.
class GemChestGenerator : public GeneratorModule {
public:
    static constexpr int kGemChests = 2;
    std::string _gemChest = "World/GemChest";

    void Generate(Generator& generator) override;
};

}  // namespace Voral::Balance
