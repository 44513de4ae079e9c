#pragma once
#include "game/mapdeal/DealWithUI.h"

namespace Voral::MapDeal {

// Floats a turret raft that no ship can take; for a video it becomes a loose raft to bolt on.
class MegaTurrelDeal : public DealWithUI {
public:
    static constexpr const char* kPlacement = "sign_mfzs";

    void OnClick() override;
    // The touched object is a loose raft from now on; nothing when the stage took it away meanwhile.
    void RewardToPlayer();
};

}  // namespace Voral::MapDeal
