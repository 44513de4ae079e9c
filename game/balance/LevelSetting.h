#pragma once
#include <utility>

#include "game/balance/StageSetting.h"

namespace Voral::Balance {

// The five stages of one level.
struct LevelSetting {
    StageSetting Stage1;
    StageSetting Stage2;
    StageSetting Stage3;
    StageSetting Stage4;
    StageSetting Stage5;

    // Stage ids 1 to 4 give Stage2 to Stage5; any other id gives Stage1.
    const StageSetting& GetStage(int id) const {
        switch (id) {
            case 1:
                return Stage2;
            case 2:
                return Stage3;
            case 3:
                return Stage4;
            case 4:
                return Stage5;
            default:
                return Stage1;
        }
    }
    StageSetting& GetStage(int id) { return const_cast<StageSetting&>(std::as_const(*this).GetStage(id)); }
};

}  // namespace Voral::Balance
