/*
 * Drives the daily panel from two stored facts: the count of days claimed, kept under
 * DayLineReward's key, and the claim clock of TimeManagers. Waking decides whether the panel may
 * stay up, being shown marks the claimed days and swaps the banner for a template advertisement,
 * and each frame rewrites the countdown. Being hidden sets the static `show`, which the next panel
 * to wake in the same run reads.
 */
#include "game/panels/DayReward.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/panels/DayLineReward.h"
#include "game/panels/TimeManagers.h"
#include "game/publisher/TumoSDKManager.h"

namespace Kestrow {

namespace {
constexpr int kTemplatePosition = 1;
}  // namespace

void DayReward::Awake() {
    if (!TimeManagers::HasFreeSpin() || show) {
        GetGameObject().SetActive(false);
    }
}

void DayReward::OnEnable() {
    const int claimed = Engine::Prefs::GetInt(DayLineReward::kDayKey);
    Engine::Log::Info("索引：" + std::to_string(claimed));
    // Clamped before the cast, since a negative count would become a huge size_t. With five
    // buttons, a count of 7 marks five and -1 marks none.
    const auto marked = static_cast<std::size_t>(std::clamp(claimed, 0, static_cast<int>(DayButton.size())));
    for (std::size_t i = 0; i < marked; ++i) {
        if (DayButton[i]) {
            MarkClaimed(*DayButton[i]);
        }
    }
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->CloseBanner();
        bridge->showTemplateAd(kTemplatePosition);
    }
}

void DayReward::MarkClaimed(Engine::GameObject& day) const {
    if (auto* button = day.GetComponent<Engine::Button>()) {
        button->SetInteractable(false);
    }
    // GetChild(0) is reached only when a child exists, so a day without one just loses its click.
    if (day.ChildCount() > 0) {
        if (auto* image = day.GetChild(0).GetComponent<Engine::Image>()) {
            image->SetSprite(sprite);
        }
    }
}

void DayReward::Update() {
    if (timeText) {
        timeText->SetText(TimeManagers::HasFreeSpin()
                              ? std::string()
                              : "每日奖励CD：" + TimeManagers::GetTimeToNextFreeSpin());
    }
}

void DayReward::OnDisable() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->closeTemplateAd("");
        bridge->ShowInterstitial("");
    }
    show = true;
}

}  // namespace Kestrow
