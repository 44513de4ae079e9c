#pragma once
#include "engine/scene/Component.h"
#include "game/balance/unlockables/UnlockableBuilding.h"
#include "game/balance/unlockables/UnlockableSkin.h"
#include "game/balance/unlockables/UnlockablesList.h"

namespace Voral::Balance::Unlockables {

// A debug aid for unlockable lists, driven by the number keys of the main keyboard row:
// 1 unlocks the first building, 2 the building of _unlockableIdentificator, 3 _unlockableBuilding,
// 4 buys the first skin with _myMoney, 5 locks the first building, 6 tells whether it is unlocked,
// 0 locks everything in both lists. Each writes what it did to the log.
class Tester : public Engine::Component {
public:
    Tester(UnlockablesList unlockableBuildings, UnlockablesList unlockableSkins)
        : _unlockableBuildings(std::move(unlockableBuildings)),
          _unlockableSkins(std::move(unlockableSkins)) {}

    void Update() override;

    UnlockablesList _unlockableBuildings;
    UnlockablesList _unlockableSkins;
    // Authored definitions that outlive the tester; either may be null.
    const UnlockableBuilding* _unlockableBuilding = nullptr;
    const UnlockableSkin* _unlockableSkin = nullptr;
    int _unlockableIdentificator = 0;
    int _myMoney = 10;

private:
    void UnlockFirstBuilding();
    void UnlockBuildingByIdentificator();
    void UnlockBuildingByInstance();
    void BuyFirstSkin();
    void LockFirstBuilding();
    void TellFirstBuilding();
    void LockEverything();
};

}  // namespace Voral::Balance::Unlockables
