/*
 * Sells the end-of-stage deals and keeps their labels, prices and buttons in step with the
 * player's money. A button press reaches BuyUpgrade, which tries money first and otherwise
 * registers two callbacks and asks for a rewarded video. GrantedByVideo applies the deal and
 * VideoEnded frees it for another try. The flags isWaitingVideo and isUseAds on the deal carry
 * this state between calls, and UpdateStatus turns them into buttons that can or cannot be
 * pressed.
 */
#include "game/ui/UpgradeEndStage.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/core/Ship.h"
#include "game/publisher/AdvertManager.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/ui/ScoreMenu.h"
#include "game/ui/StartScreen.h"

namespace Voral::UI {

namespace {

struct DealWidgets {
    const UpgradeDeal& deal;
    const Engine::Ref<Engine::Text>& label;
    const Engine::Ref<Engine::Text>& price;
    const Engine::Ref<Engine::GameObject>& adIcon;
};

void ShowDeal(const DealWidgets& widgets) {
    const bool affordable = Currency::Money::isEnoughMoney(widgets.deal.Cost());
    if (widgets.label) {
        widgets.label->SetText(widgets.deal.DispalayText());
    }
    if (widgets.price) {
        widgets.price->SetText(Engine::NumberFormat::Integer(widgets.deal.Cost()));
        widgets.price->GetGameObject().SetActive(affordable);
    }
    if (widgets.adIcon) {
        widgets.adIcon->SetActive(!affordable);
    }
}

void ShowStatus(const Engine::Ref<Engine::Button>& button, const UpgradeDeal& deal) {
    if (button) {
        // Without enough money the deal can only be paid by video, so the button then also needs a
        // connection.
        button->SetInteractable(
            !deal.isUseAds && !deal.isWaitingVideo &&
            (Ads::AdvertManager::isConnect || Currency::Money::isEnoughMoney(deal.Cost())));
    }
}

}  // namespace

UpgradeEndStage::UpgradeEndStage() {
    // Passes the crew deal's unit count on to this component's own event, so listeners need not
    // know the deal.
    UnitDeal->ExtraUnitAction.Add(Engine::Ref<Engine::Object>(this),
                                  [this](int units) { OnExtraUnits.Raise(units); });
    UnitDeal->Init();
    HpDeal->Init();
    DpDeal->Init();
}

void UpgradeEndStage::SetPlayer(Core::Ship* player) {
    _player = player;
}

void UpgradeEndStage::SetStartScreen(StartScreen* startScreen) {
    _startScreen = startScreen;
}

void UpgradeEndStage::Awake() {
    UpdateText();
    UpdateStatus();
    const std::pair<const Engine::Ref<Engine::Button>*, void (UpgradeEndStage::*)()> bindings[] = {
        {&MoreUnitButton, &UpgradeEndStage::CallMoreUnit},
        {&HpUpgradeButton, &UpgradeEndStage::CallHpUpgrade},
        {&DpUpgradeButton, &UpgradeEndStage::CallDpUpgrade}};
    for (const auto& [button, call] : bindings) {
        if (*button) {
            (*button)->OnClick.Add(this, call);
        }
    }
}

void UpgradeEndStage::BuyUpgrade(std::shared_ptr<UpgradeDeal> deal) {
    if (!deal || deal->isWaitingVideo) {
        return;
    }
    if (Currency::Money::TryBuyForMoney(deal->Cost())) {
        Apply(*deal);
        // A purchase lowers the money, which can put the other two deals out of reach, so all
        // three are redrawn.
        UpdateText();
        UpdateStatus();
        return;
    }
    // The facade runs the close list on every answer of the video, watched or failed, and an offer
    // made meanwhile may replace the reward list: so the deal is given back from the close list.
    deal->isWaitingVideo = true;
    // Both callbacks and the waiting flag are in place before the video is requested, so an answer
    // that comes during ShowRewardAd itself is still handled.
    Ads::AdvertManager::OnClose += Orix::AdCallback(this, [this, deal] { VideoEnded(*deal); });
    Ads::AdvertManager::OnReward += Orix::AdCallback(this, [this, deal] { GrantedByVideo(*deal); });
    if (!Ads::AdvertManager::ShowRewardAd(deal->PlacemantName())) {
        // No video was started, so the flag is dropped here to let the player press again.
        deal->isWaitingVideo = false;
    }
    UpdateStatus();
}

void UpgradeEndStage::UpdateText() {
    ShowDeal({*UnitDeal, MoreUnitText, MoreUnitCostText, MoreUnitAdIcon});
    ShowDeal({*HpDeal, HpUpgradText, HpUpgradCostText, HpUpgradAdIcon});
    ShowDeal({*DpDeal, DpUpgradText, DpUpgradCostText, DpUpgradAdIcon});
}

void UpgradeEndStage::UpdateStatus() {
    ShowStatus(MoreUnitButton, *UnitDeal);
    ShowStatus(HpUpgradeButton, *HpDeal);
    ShowStatus(DpUpgradeButton, *DpDeal);
}

// Changes the flags only; the buttons follow at the next UpdateStatus.
void UpgradeEndStage::ResetAdsWatch() {
    UnitDeal->isUseAds = false;
    HpDeal->isUseAds = false;
    DpDeal->isUseAds = false;
}

void UpgradeEndStage::CallExtraMoney() {
    Ads::AdvertManager::OnReward +=
        Orix::AdCallback(this, [this] { Currency::Money::AddSoftCurrency(RewardedMoney()); });
    Ads::AdvertManager::ShowRewardAd("more_money_on_end_stage");
}

void UpgradeEndStage::Apply(UpgradeDeal& deal) {
    if (!_player) {
        Engine::Log::Error("UpgradeEndStage: no player ship; the deal is not applied");
        return;
    }
    deal.DealAction(*_player);
}

void UpgradeEndStage::GrantedByVideo(UpgradeDeal& deal) {
    Apply(deal);
    // Keeps the deal's button disabled until ResetAdsWatch or the deal's Init clears the flag.
    deal.isUseAds = true;
    Orix::TumoSDKManager::isFristShow = false;
    Orix::TumoSDKManager::isCanShow = true;
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->isCanShowTowerPanel = false;
    }
    if (_startScreen && _startScreen->scoreMenu) {
        _startScreen->scoreMenu->isGetBonus = true;
    }
    UpdateText();
    UpdateStatus();
}

void UpgradeEndStage::VideoEnded(UpgradeDeal& deal) {
    deal.isWaitingVideo = false;
    UpdateStatus();
}

}  // namespace Voral::UI
