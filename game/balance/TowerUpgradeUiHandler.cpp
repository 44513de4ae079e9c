/*
 * Turns a building's level, the game's level and the player's money into one of five card states,
 * and passes button clicks to callbacks supplied from outside. SetupUI must come first, as it
 * stores the manager and building that prices and clicks depend on. Answers return through
 * OnUnlock and OnUpgrade, which take over the new level and choose the state again. Between
 * answers, Update switches only between the money and the video button.
 */
#include "game/balance/TowerUpgradeUiHandler.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/balance/UnlockableEntities.h"
#include "game/ui/InGameUI.h"

namespace Voral::Balance {

namespace {

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// Update reaches this every frame while an upgrade button is up, so SetActive is called only on a
// real change.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

std::string UnlockLevelText(int unlockLevel) {
    std::string text = TowerUpgradeUiHandler::kUnlockLevelFormat;
    // The 3 in the replacement is the length of "{0}". The format has to keep that placeholder:
    // without it `find` returns npos and `replace` throws std::out_of_range.
    const std::size_t at = text.find("{0}");
    return text.replace(at, 3, std::to_string(unlockLevel));
}

}  // namespace

void TowerUpgradeUiHandler::SetupUI(UnlockableEntities& manager, const Unlockables::UnlockableBuilding& tower,
                                    const std::string& towerName, int towerUpgradeLevel, int towerUnlockLevel,
                                    const std::string& towerIcon, int currentLevel) {
    // These three are set before any state is chosen, because ShowUpgradeButton works out the
    // price from the manager and the building's level.
    _manager = &manager;
    _tower = tower;
    _currentLevel = towerUpgradeLevel;
    SetText(_tTowerName, towerName);
    SetText(_tTowerUnlockLevel, UnlockLevelText(towerUnlockLevel));
    SetText(_tTowerUpgradesLevel, std::to_string(_currentLevel));
    if (_iTowerIcon) {
        _iTowerIcon->SetSprite(towerIcon);
    }
    // `currentLevel` is the game's level here, while `_currentLevel` is the building's. The lock
    // is tested first and wins over any building level. With unlock number 3 and maximum 5, game
    // level 2 gives Locked; at game level 3, building level 0 gives Unlock, 4 gives an upgrade
    // button and 5 gives MaxLevel.
    if (currentLevel < towerUnlockLevel) {
        Show(State::Locked);
    } else if (_currentLevel <= 0) {
        Show(State::Unlock);
    } else if (_currentLevel >= manager.MaxLevel()) {
        Show(State::MaxLevel);
    } else {
        ShowUpgradeButton();
    }
}

void TowerUpgradeUiHandler::SetupCallbacks(UnlockTower unlockTower, UpgradeTower upgradeTower) {
    _unlockTower = std::move(unlockTower);
    _upgradeTower = std::move(upgradeTower);
    // The answers may come after a video, once this card is gone.
    const Engine::Ref<TowerUpgradeUiHandler> self(this);
    // Setup may run again on the same card, so this object's old handlers are removed before the
    // new one is added; otherwise one click would ask twice.
    if (_bTUnlock) {
        _bTUnlock->OnClick.RemoveAll(this);
        _bTUnlock->OnClick.Add(this, [this, self] {
            if (_unlockTower && _tower) {
                _unlockTower(*_tower, [self](int level) {
                    if (self) {
                        self->OnUnlock(level);
                    }
                });
            }
        });
    }
    const auto upgrade = [this, self](bool forMoney) {
        if (!_upgradeTower || !_tower) {
            return;
        }
        // Price 0 tells the manager to use a video, so one closure serves both buttons. The price
        // is read at the click, not when the callbacks are set.
        _upgradeTower(*_tower, forMoney ? Price() : 0, [self](int level, bool upgraded) {
            // A purchase that fell short leaves the card as it was.
            if (self && upgraded) {
                // The manager has already refreshed the active cards by now. This call also
                // reaches a card that was inactive then, and repeating the same level does no
                // harm.
                self->OnUpgrade(level, true);
            }
        });
    };
    if (_bTAdsUpgrade) {
        _bTAdsUpgrade->OnClick.RemoveAll(this);
        _bTAdsUpgrade->OnClick.Add(this, [upgrade] { upgrade(false); });
    }
    if (_bTMoneyUpgrade) {
        _bTMoneyUpgrade->OnClick.RemoveAll(this);
        _bTMoneyUpgrade->OnClick.Add(this, [upgrade] {
            // A purchase for money is settled inside this call, so the HUD reads the balance after
            // the payment.
            upgrade(true);
            if (UI::InGameUI* hud = UI::InGameUI::Instance) {
                hud->UpdateMoney();
            }
        });
    }
    if (_bBInfo) {
        _bBInfo->OnClick.RemoveAll(this);
        _bBInfo->OnClick.Add(this, &TowerUpgradeUiHandler::OnClick);
    }
}

// An unlock does not trigger the manager's refresh of the cards, so this answer is what brings the
// new level onto the card.
void TowerUpgradeUiHandler::OnUnlock(int currentLevel) {
    _currentLevel = currentLevel;
    SetText(_tTowerUpgradesLevel, std::to_string(_currentLevel));
    ShowUpgradeButton();
}

void TowerUpgradeUiHandler::OnUpgrade(int currentLevel, bool /*isUpgrading*/) {
    _currentLevel = currentLevel;
    SetText(_tTowerUpgradesLevel, std::to_string(_currentLevel));
    if (_manager && _currentLevel >= _manager->MaxLevel()) {
        Show(State::MaxLevel);
    } else {
        ShowUpgradeButton();
    }
}

// Takes the level from the store instead of adding one, so an upgrade made elsewhere, such as on
// the info card, shows up here too.
void TowerUpgradeUiHandler::UpdateUiAfterUpgrade() {
    if (_manager && _tower) {
        OnUpgrade(_manager->TowerUpgadeLevel(*_tower), false);
    }
}

void TowerUpgradeUiHandler::OnClick() {
    if (_currentLevel > 0 && _manager && _tower) {
        _manager->OpenBuildingInfoUi(*_tower, _currentLevel);
    }
}

void TowerUpgradeUiHandler::Hide() {
    GetGameObject().SetActive(false);
}

// Money can change without the card being told, and only these two states depend on it.
void TowerUpgradeUiHandler::Update() {
    if (_state == State::MoneyUpgrade || _state == State::AdsUpgrade) {
        ShowUpgradeButton();
    }
}

// The price follows from the level already reached: with a step of 50, going from level 2 to 3
// costs 100. Without a manager it is 0.
int TowerUpgradeUiHandler::Price() const {
    return _manager ? _manager->UpgradePrice(_currentLevel) : 0;
}

bool TowerUpgradeUiHandler::CanPay() const {
    return Currency::Money::SoftCurrency() >= Price();
}

// Having exactly the price is enough. The price text is written only for the money button.
void TowerUpgradeUiHandler::ShowUpgradeButton() {
    if (CanPay()) {
        SetText(_tTowerUpgradePrice, std::to_string(Price()));
        Show(State::MoneyUpgrade);
    } else {
        Show(State::AdsUpgrade);
    }
}

// The state is stored as well as shown, because Update decides by it whether to look at the money
// again.
void TowerUpgradeUiHandler::Show(State state) {
    _state = state;
    SetShown(_gTLockedButtonObj, state == State::Locked);
    SetShown(_gTUnlockButtonObj, state == State::Unlock);
    SetShown(_gTMoneyUpgradeButtonObj, state == State::MoneyUpgrade);
    SetShown(_gTAdsUpgradeButtonObj, state == State::AdsUpgrade);
    SetShown(_gTMaxLevelButtonObj, state == State::MaxLevel);
}

}  // namespace Voral::Balance
