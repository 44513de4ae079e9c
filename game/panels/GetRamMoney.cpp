/*
 * Runs the money wheel from swing to payout. Update moves `currentFloat` between the limits until
 * `Stop` is set, and PlacePointer draws that angle. A rewarded video starts Spin, which raises the
 * speed, waits, freezes the pointer and turns its angle into a multiplier for the HUD. Being shown
 * pauses the game and replaces the banner with a template advertisement; being hidden undoes both.
 */
#include "game/panels/GetRamMoney.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/ui/InGameUI.h"

namespace Kestrow {

namespace {
using Orix::TumoSDKManager;

constexpr int kTemplatePosition = 1;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

void Show(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}
}  // namespace

void GetRamMoney::OnEnable() {
    // Back to the choice before a spin, because Spin leaves the video and refusal buttons hidden
    // and the confirm button and result shown.
    Show(Ad, true);
    Show(No, true);
    if (jieguo) {
        jieguo->SetActive(false);
    }
    Show(Ok, false);
    MoneyBuffindex = 0;
    _pause.Pause();
    // Static, so it is set even with no bridge, and stays false until OnDisable.
    TumoSDKManager::isCanShow = false;
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->CloseBanner();
        bridge->showTemplateAd(kTemplatePosition);
    }
    PlacePointer();
}

void GetRamMoney::OnDisable() {
    _pause.Resume();
    TumoSDKManager::isCanShow = true;
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->ShowBanner("");
        bridge->closeTemplateAd("");
    }
}

void GetRamMoney::Update() {
    if (Stop) {
        return;
    }
    // The game waits under the wheel: the pointer swings on real time.
    const float step = speed * Engine::Time::UnscaledDeltaTime();
    if (IsRoation) {
        currentFloat += step;
        // A step may overshoot the limit and is not clamped: at 84 a step of 3 gives 87, and the
        // swing turns there. The downward branch tests only the lower limit, so an angle still
        // above `maxRoa` cannot flip the direction back.
        if (currentFloat >= maxRoa) {
            IsRoation = false;
        }
    } else {
        currentFloat -= step;
        if (currentFloat <= minRoa) {
            IsRoation = true;
        }
    }
    PlacePointer();
}

void GetRamMoney::PlacePointer() const {
    if (zhizhen) {
        zhizhen->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, currentFloat});
    }
    // Counter-clockwise from straight up, as the pointer turns about the screen's z axis.
    const float radians = currentFloat * kDegreesToRadians;
    // Angle 0 gives (0, 1), straight up. At 30 degrees it is about (-0.5, 0.87), so a mark with
    // radius 100 sits 50 left of the hub and 87 above it.
    const Engine::Vector2 along(-std::sin(radians), std::cos(radians));
    // The shorter list decides, so a mark without a radius is left where it is.
    const std::size_t count = std::min(needle.size(), needleRadii.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (needle[i]) {
            needle[i]->SetAnchoredPosition(hub + along * needleRadii[i]);
        }
    }
}

void GetRamMoney::getMoney() {
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->ShowReward("", Orix::AdCallback(this, [this] {
                               // The reward arrives some time after the press; if the panel has
                               // been hidden by then, no spin starts.
                               if (GetGameObject().ActiveInHierarchy()) {
                                   StartRoutine(Spin());
                               }
                           }));
    }
}

Engine::Routine GetRamMoney::Spin() {
    // With the defaults, 120 + 240 makes 360 degrees per second.
    speed += jianjinSpeed;
    Show(Ad, false);
    // Real time is needed: the panel holds the time scale at 0, so a wait on game time would not
    // end.
    co_await Engine::WaitForSecondsRealtime{spinSeconds};
    // Update returns early from here on, so the pointer stays on the angle that is paid.
    Stop = true;
    Show(No, false);
    Show(Ok, true);
    MoneyBuffindex = ResultAt(currentFloat);
    if (Des) {
        Des->SetText("恭喜你获得了" + std::to_string(MoneyBuffindex) + "倍金币Buff");
    }
    if (jieguo) {
        jieguo->SetActive(true);
    }
    // A pointer outside the sectors wins nothing: no boost, rather than a boost of 0 that would
    // make every chest pay nothing.
    Voral::UI::InGameUI* hud = Voral::UI::InGameUI::Instance;
    if (hud != nullptr && MoneyBuffindex > 0) {
        hud->isMoneyBuff = true;
        hud->isMoneyBuffCount = MoneyBuffindex;
        hud->UpdateMoney();
    }
}

int GetRamMoney::ResultAt(float angle) const {
    // Five limits bound four sectors. The empty case is tested first because size() - 1 would wrap
    // around on an unsigned 0.
    const std::size_t sectors =
        std::min(sectorMultipliers.size(), angleArray.empty() ? 0 : angleArray.size() - 1);
    for (std::size_t i = 0; i < sectors; ++i) {
        // The upper limit belongs to the sector and the lower one does not. With the defaults, 40
        // fails the first sector and pays 3 from the second, while 82 and -80 fit none and pay 0.
        if (angle > angleArray[i + 1] && angle <= angleArray[i]) {
            return sectorMultipliers[i];
        }
    }
    return 0;
}

void GetRamMoney::oK() {
    GetGameObject().SetActive(false);
    if (feedAd) {
        feedAd->SetActive(false);
    }
}

void GetRamMoney::NoGetMoney() {
    oK();
    if (Voral::UI::InGameUI* hud = Voral::UI::InGameUI::Instance) {
        hud->UpdateMoney();
    }
}

}  // namespace Kestrow
