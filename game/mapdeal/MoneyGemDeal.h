#pragma once
#include "game/mapdeal/DealWithUI.h"

namespace Voral::MapDeal {

// Floats a purse; for a video it pays money and crystals.
class MoneyGemDeal : public DealWithUI {
public:
    static constexpr const char* kPlacement = "out_mfzs";

    int MoneyBonus = 0;
    int BuildResBonus = 0;

    void OnClick() override;
    // Pays even when the stage took the purse away meanwhile: the video was watched.
    void RewardToPlayer();
};

}  // namespace Voral::MapDeal
