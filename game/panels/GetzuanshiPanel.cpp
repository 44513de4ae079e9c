/*
 * Pays money or crystals, as `Type` says, for a watched video. ButtonEvent checks the type and
 * requests the video; its callback runs Pay, which credits the balance and updates the HUD, then
 * Refresh, which rereads both balances into the panel. The game is paused and a template
 * advertisement is up while the panel is shown, and hiding it asks for an interstitial.
 */
#include "game/panels/GetzuanshiPanel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/balance/BuildResources.h"
#include "game/balance/Money.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/ui/InGameUI.h"

namespace Kestrow {

namespace {
constexpr int kTemplatePosition = 1;
}  // namespace

void GetzuanshiPanel::OnEnable() {
    _pause.Pause();
    Refresh();
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->showTemplateAd(kTemplatePosition);
    }
}

void GetzuanshiPanel::OnDisable() {
    _pause.Resume();
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->closeTemplateAd("");
        bridge->ShowInterstitial("");
    }
}

void GetzuanshiPanel::ButtonEvent() {
    // Tested before the video is requested, so an unknown type costs the player no viewing. Pay
    // relies on this too, as it treats whatever is not money as crystals.
    if (Type != kMoneyType && Type != kCrystalType) {
        return;
    }
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->ShowReward("", Orix::AdCallback(this, [this] {
                               // Paying comes first, because Refresh reads the stored balances and
                               // would otherwise show the old figures.
                               Pay();
                               Refresh();
                           }));
    }
}

void GetzuanshiPanel::Pay() const {
    if (Type == kMoneyType) {
        Voral::Currency::Money::AddSoftCurrency(MoneyReward);
    } else {
        Voral::Currency::BuildResources::AddBuildRes(CrystalReward);
    }
    if (Voral::UI::InGameUI* hud = Voral::UI::InGameUI::Instance) {
        hud->UpdateMoney();
    }
}

void GetzuanshiPanel::Refresh() const {
    if (MoneyText) {
        MoneyText->SetText(std::to_string(Engine::Prefs::GetInt(Voral::Currency::Money::kKey)));
    }
    if (zuanShiText) {
        zuanShiText->SetText(std::to_string(Voral::Currency::BuildResources::BuildRes()));
    }
}

void GetzuanshiPanel::NoThank() {
    // Hides the object set in `Panel`, not this component's own; with none set, the press does
    // nothing.
    if (Panel) {
        Panel->SetActive(false);
    }
}

}  // namespace Kestrow
