/*
 * Fills the card for one building and level and turns button clicks into upgrade requests. Setup
 * comes first, since SetValues stops early until a manager is known. SetValues stores the
 * selection, which the button handlers read at click time, so a click concerns the building set
 * last. AfterUpgrade refills the card for the same building at a new level and shows the effect.
 */
#include "game/balance/UpgradeCardBig.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/balance/UnlockableEntities.h"
#include "game/publisher/TumoSDKManager.h"

namespace Voral::Balance {

namespace {

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

template <class Widget>
void SetShown(const Engine::Ref<Widget>& widget, bool shown) {
    if (!widget) {
        return;
    }
    Engine::GameObject& object = widget->GetGameObject();
    // SetActive is called on a change only.
    if (object.ActiveSelf() != shown) {
        object.SetActive(shown);
    }
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace

void UpgradeCardBig::Setup(MoneyUpgrade onClickMUpgrade, VideoUpgrade onClickADUpgrade,
                           UnlockableEntities& manager) {
    _mUpgradeCallback = std::move(onClickMUpgrade);
    _adUpgradeCallback = std::move(onClickADUpgrade);
    _manager = &manager;
    if (MUButton) {
        // Clearing this card's handlers first keeps a repeated Setup from running the callback
        // twice per click.
        MUButton->OnClick.RemoveAll(this);
        MUButton->OnClick.Add(this, [this] {
            if (_mUpgradeCallback) {
                _mUpgradeCallback(_selectedBuildingIndex, _selectedBuidlingLevel);
            }
        });
    }
    if (ADUButton) {
        ADUButton->OnClick.RemoveAll(this);
        ADUButton->OnClick.Add(this, [this] {
            if (_adUpgradeCallback) {
                _adUpgradeCallback(_selectedBuildingIndex);
            }
        });
    }
}

void UpgradeCardBig::SetValues(int i, int level) {
    _selectedBuildingIndex = i;
    _selectedBuidlingLevel = level;
    // Hidden on each fill, so the effect of an earlier upgrade does not carry over to another
    // building.
    SetShown(OnUpgradeFX, false);
    if (!_manager) {
        return;
    }
    const Unlockables::UpgradeTowerCard& card = _manager->BUiData().cards.at(static_cast<std::size_t>(i));
    SetText(LevelText, std::to_string(level));
    SetText(NameText, card.Name);
    SetText(DiscrText, card.Discr);
    SetText(ParamText, card.ParamName);
    if (TowerImage) {
        TowerImage->SetSprite(card.TowerSprite);
    }
    if (ParamImage) {
        ParamImage->SetSprite(card.ParamSprite);
    }
    // At the top level there is no next value or price to ask for, so the current value goes into
    // NValueText and the method returns before level + 1 is used.
    if (level >= _manager->MaxLevel()) {
        SetShown(CValueText, false);
        SetText(NValueText, card.ParamValueText(level));
        SetShown(MUButton, false);
        SetShown(ADUButton, false);
        SetShown(MaxLevelButtonPlaceholder, true);
        return;
    }
    SetShown(CValueText, true);
    SetText(CValueText, card.ParamValueText(level));
    SetText(NValueText, card.ParamValueText(level + 1));
    const int price = _manager->UpgradePrice(level);
    // Exactly the price is enough: at a price of 50, a balance of 50 shows the money button and 49
    // the video button.
    const bool canPay = Currency::Money::SoftCurrency() >= price;
    SetText(UValueText, std::to_string(price));
    SetShown(MUButton, canPay);
    SetShown(ADUButton, !canPay);
    SetShown(MaxLevelButtonPlaceholder, false);
}

void UpgradeCardBig::AfterUpgrade(int cLevel) {
    // SetValues hides the effect, so it must run before the effect is shown.
    SetValues(_selectedBuildingIndex, cLevel);
    SetShown(OnUpgradeFX, true);
}

void UpgradeCardBig::OnEnable() {
    // Each enabling of the card asks for an interstitial, whether or not Setup has run; without an
    // SDK manager nothing is asked.
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->ShowInterstitial("");
    }
}

}  // namespace Voral::Balance
