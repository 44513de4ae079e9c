/*
 * Runs one day's tile of the daily reward line. The stored day count says how many days have been
 * claimed, and Start compares it with DayIndex to choose which buttons the tile shows. A free
 * claim pays, moves the count on and uses up the free spin; a video claim pays the same day again
 * without touching either. isAdGetReward tells the two apart while ButtonEvent runs.
 */
#include "game/panels/DayLineReward.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balance/BuildResources.h"
#include "game/balance/Money.h"
#include "game/core/Ship.h"
#include "game/panels/TimeManagers.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinPrefs.h"
#include "game/skins/SkinSystem.h"
#include "game/ui/InGameUI.h"

namespace Kestrow {

namespace {
using Engine::Prefs;

constexpr int kMoneyDay = 1;
constexpr int kCrystalDay = 3;
constexpr int kColourDay = 4;
constexpr int kLastDay = 5;
}  // namespace

void DayLineReward::Start() {
    isAdGetReward = false;
    if (GetButton) {
        GetButton->GetGameObject().SetActive(false);
    }
    const bool free = TimeManagers::HasFreeSpin();
    const int claimed = Prefs::GetInt(kDayKey);
    // The next unclaimed day offers the free claim: with 2 days claimed, that is the tile of day
    // 3.
    if (free && DayIndex == claimed + 1 && GetButton) {
        GetButton->GetGameObject().SetActive(true);
    }
    // Only the day the video button is bound on shows it.
    if (AdGet) {
        // With 2 days claimed, the video sits on day 3 while a free spin is waiting, and on day 2,
        // the last one claimed, once it is used.
        const bool bound = DayIndex == claimed + (free ? 1 : 0);
        if (bound) {
            AdGet->OnClick.Add(this, &DayLineReward::AdEvent);
        }
        AdGet->GetGameObject().SetActive(bound);
    }
    ShowBalances();
}

void DayLineReward::AdEvent() {
    Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance();
    if (bridge == nullptr) {
        return;
    }
    // Marked only when the video pays: a request the bridge refuses leaves the next claim a free one.
    bridge->ShowReward("", Orix::AdCallback(this, [this] {
                           // Set before the click is raised, because the click's handlers run at
                           // once and read it to tell a video claim from a free one.
                           isAdGetReward = true;
                           if (GetButton) {
                               GetButton->OnClick.Raise();
                           }
                       }));
}

// Pay comes first, so that Refresh shows the new balances, and the flag is cleared last because
// both Pay and the day count depend on it.
void DayLineReward::ButtonEvent() {
    Pay();
    // Day 5 is left out because Pay has just set its count to 0; adding one here would make the
    // next round begin at day 2.
    if (!isAdGetReward && DayIndex >= kMoneyDay && DayIndex <= kColourDay) {
        Prefs::SetInt(kDayKey, Prefs::GetInt(kDayKey) + 1);
    }
    Refresh();
    if (isAdGetReward) {
        // Video claims are recorded per day, under the key followed by the day's number, apart
        // from the day count.
        Prefs::SetInt(kDayAdKey + std::to_string(DayIndex), 1);
        isAdGetReward = false;
    } else {
        TimeManagers::OnUsedFreeSpin();
    }
}

void DayLineReward::Pay() {
    switch (DayIndex) {
        case kMoneyDay:
            Voral::Currency::Money::AddSoftCurrency(MoneyReward);
            break;
        case kCrystalDay:
            Voral::Currency::BuildResources::AddBuildRes(CrystalReward);
            break;
        case kColourDay:
            GiveColour();
            break;
        case kLastDay:
            // A free claim of the last day starts the line over; a video claim leaves the count
            // alone.
            if (!isAdGetReward) {
                Prefs::SetInt(kDayKey, 0);
            }
            break;
        default:
            break;
    }
}

// The colour is unlocked and made the active one in the skins' store, and the player's ship is
// repainted in it at once rather than when it is next built.
void DayLineReward::GiveColour() const {
    // Colours are numbered from 0, so ColourCount itself must never be drawn.
    const int colour = Engine::Random::Range(0, ColourCount);
    Voral::Skins::SkinPrefs::GiveColor(colour);
    // The store is written first, so the colour is kept even when no ship is found to repaint.
    if (Voral::Skins::SkinSystem* skin = Voral::Skins::ShipSkin::Find(Player.Get())) {
        skin->SetColor(colour);
        skin->Paint();
    }
}

void DayLineReward::ShowBalances() const {
    if (MoneyText) {
        MoneyText->SetText(std::to_string(Prefs::GetInt(Voral::Currency::Money::kKey)));
    }
    if (zuanShiText) {
        zuanShiText->SetText(std::to_string(Voral::Currency::BuildResources::BuildRes()));
    }
}

// Locks the tile after either kind of claim, so it cannot be tapped twice, and brings the balance
// texts and the HUD up to date.
void DayLineReward::Refresh() const {
    ShowBalances();
    if (BGButton) {
        BGButton->SetInteractable(false);
    }
    if (GetButton) {
        GetButton->SetInteractable(false);
    }
    if (GetButtonImage) {
        GetButtonImage->SetSprite(alreadyGetButton);
    }
    if (Voral::UI::InGameUI* hud = Voral::UI::InGameUI::Instance) {
        hud->UpdateMoney();
    }
}

}  // namespace Kestrow
