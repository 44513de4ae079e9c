#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/balance/ITowerUpgradeCard.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Voral::Balance {

// One card of the building upgrade grid: the building's name, icon, level and unlock number, and
// exactly one of five buttons: locked (the game's level is below the unlock number), unlock by
// video (level 0), upgrade for money (enough money for the next level), upgrade by video (not
// enough), maximum level. The two upgrade buttons follow the money every frame.
class TowerUpgradeUiHandler : public Engine::Component, public ITowerUpgradeCard {
public:
    static constexpr const char* kUnlockLevelFormat = "当前等级 {0}";

    Engine::Ref<Engine::Text> _tTowerName;
    Engine::Ref<Engine::Text> _tTowerUpgradesLevel;
    Engine::Ref<Engine::Text> _tTowerUnlockLevel;
    Engine::Ref<Engine::Text> _tTowerUpgradePrice;
    Engine::Ref<Engine::Image> _iTowerIcon;
    Engine::Ref<Engine::GameObject> _gTLockedButtonObj;
    Engine::Ref<Engine::GameObject> _gTUnlockButtonObj;
    Engine::Ref<Engine::GameObject> _gTAdsUpgradeButtonObj;
    Engine::Ref<Engine::GameObject> _gTMoneyUpgradeButtonObj;
    Engine::Ref<Engine::GameObject> _gTMaxLevelButtonObj;
    Engine::Ref<Engine::Button> _bTUnlock;
    Engine::Ref<Engine::Button> _bTAdsUpgrade;
    Engine::Ref<Engine::Button> _bTMoneyUpgrade;
    Engine::Ref<Engine::Button> _bBInfo;

    void SetupUI(UnlockableEntities& manager, const Unlockables::UnlockableBuilding& tower,
                 const std::string& towerName, int towerUpgradeLevel, int towerUnlockLevel,
                 const std::string& towerIcon, int currentLevel) override;
    void SetupCallbacks(UnlockTower unlockTower, UpgradeTower upgradeTower) override;
    void UpdateUiAfterUpgrade() override;
    void Hide() override;

    void OnUnlock(int currentLevel);
    void OnUpgrade(int currentLevel, bool isUpgrading);
    // Opens the info card at this building and level, once the building is unlocked.
    void OnClick();

    // The building's level as the card knows it.
    int Level() const { return _currentLevel; }

    void Update() override;

private:
    enum class State { Locked, Unlock, MoneyUpgrade, AdsUpgrade, MaxLevel };

    void Show(State state);
    // Shows the money or the video button, as the money allows.
    void ShowUpgradeButton();
    int Price() const;
    bool CanPay() const;

    Engine::Ref<UnlockableEntities> _manager;
    std::optional<Unlockables::UnlockableBuilding> _tower;
    int _currentLevel = 0;
    State _state = State::Locked;
    UnlockTower _unlockTower;
    UpgradeTower _upgradeTower;
};

}  // namespace Voral::Balance
