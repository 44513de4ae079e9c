#pragma once
#include <functional>

namespace Voral::Balance {

class UnlockableEntities;

// The large info card of the building screen: one card of the library (by index) at a level, with
// the parameter before and after the next upgrade and the two upgrade buttons. Implemented by a
// component; UnlockableEntities activates its object when it opens it.
class IBuildingInfoCard {
public:
    using MoneyUpgrade = std::function<void(int buildingIndex, int currentBLevel)>;
    using VideoUpgrade = std::function<void(int buildingIndex)>;

    virtual ~IBuildingInfoCard() = default;

    virtual void Setup(MoneyUpgrade onClickMUpgrade, VideoUpgrade onClickADUpgrade,
                       UnlockableEntities& manager) = 0;
    // Shows card `i` of the library at `level`.
    virtual void SetValues(int i, int level) = 0;
    // The shown building was upgraded to `cLevel`.
    virtual void AfterUpgrade(int cLevel) = 0;
};

}  // namespace Voral::Balance
