#pragma once
#include "engine/events/Event.h"

namespace Voral::Currency {

// Crystals (build resources): one balance under "BuildRes" in the save file, 110 when absent,
// so a new player starts with 110. Every read goes to the store. A written balance is stored as it
// is; a payout added through AddBuildRes stops at the edge of the int range.
class BuildResources {
public:
    static constexpr const char* kKey = "BuildRes";
    static constexpr int kStartingBalance = 110;

    BuildResources() = delete;

    static int BuildRes();
    // Writes the balance, then raises OnBuildResourcesChange.
    static void SetBuildRes(int value);
    // Pays `amount` onto the balance (one write, one event), stopping at the largest int.
    static void AddBuildRes(int amount);
    // Pays `buildRes` when the balance allows it; false, changing nothing, when it does not. A
    // negative price is a programmer error (std::logic_error).
    static bool TryBuyForMoney(int buildRes);

    static inline Engine::Event<> OnBuildResourcesChange;
};

}  // namespace Voral::Currency
