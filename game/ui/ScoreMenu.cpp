/*
 * Runs the menu shown at the end of a stage. OnEnable reads Win, Lose and stage, so they must be
 * set before the object is enabled; it then starts the win or the lose routine, or just draws the
 * progress so far. The routines move the bar step by step and then open the panel, and the win
 * routine lets SetReward pick the button and the advertisement. SetStats is called separately and
 * counts the score up. A win treats stage as a count from 1, a loss as an index from 0.
 */
#include "game/ui/ScoreMenu.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Haptics.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Ship.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/support/LocalizationManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/UpgradeEndStage.h"
#include "game/units/ShipStats.h"
#include "game/world/VibroMaster.h"

namespace Voral::UI {

namespace {

constexpr float kStageShare = 1.0f / ScoreMenu::kStageCount;
// Largest move of the bar in one kTick pass. The win loop makes about 75 passes (0.75 / 0.01),
// enough for 0.3 of the bar; the lose loop makes about 100, enough for 0.4.
constexpr float kProgressStep = 0.004f;
constexpr float kTick = 0.01f;
constexpr float kWinPause = 0.75f;
constexpr float kWinFill = 0.75f;
constexpr float kWinEndPause = 0.8f;
constexpr float kLoseDrain = 1.0f;
constexpr float kLosePause = 1.0f;
constexpr float kNewTowerDelay = 0.5f;
constexpr float kNewTowerPace = 0.01f;
constexpr float kScoreCountSeconds = 1.0f;
constexpr int kRateUsLevelStage = 5;
constexpr int kRateUsDays = 3;
const Engine::Color kWonIconColor(1.0f, 0.78039217f, 0.1882353f, 1.0f);
const Engine::Color kLostIconColor(1.0f, 0.0f, 0.0f, 1.0f);

// Logs an absent bridge on each call and returns null, so callers must test the result and carry
// on without an advertisement.
Orix::TumoSDKManager* Bridge() {
    Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance();
    if (bridge == nullptr) {
        Engine::Log::Error("ScoreMenu: no TumoSDKManager in the scene; no advertisement is asked for");
    }
    return bridge;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

void ScoreMenu::OnEnable() {
    if (Win) {
        StartRoutine(WinScenario());
    }
    if (Lose) {
        StartRoutine(LoseScenario());
    }
    if (!Win && !Lose) {
        StartScreen();
    }
    const int level = Engine::Prefs::GetInt("Level");
    SetText(Clevel, std::to_string(level));
    // Widened to 64 bits so that adding 1 cannot overflow, even at the largest int.
    SetText(Nlevel, std::to_string(std::int64_t{level} + 1));
    // SetStats reads this flag: while it is false, a win shows the orange additions.
    isGetBonus = false;
    // The cast comes before the division; dividing as integers would give 0 for every stage below
    // kStageCount.
    StartRoutine(NewTowerBar(static_cast<float>(stage) / kStageCount));
    if (NextButton) {
        // Removing the handler first keeps a repeated enabling from subscribing it a second time.
        NextButton->OnClick.Remove(this, &ScoreMenu::ShowGetMoneyPanel);
        NextButton->OnClick.Add(this, &ScoreMenu::ShowGetMoneyPanel);
    }
    Orix::TumoSDKManager::isCanShow = false;
    if (Orix::TumoSDKManager* bridge = Bridge()) {
        bridge->closeTemplateAd("");
    }
}

// Sets the flag OnEnable cleared, so the two have to stay paired.
void ScoreMenu::OnDisable() {
    Orix::TumoSDKManager::isCanShow = true;
}

// The event name follows the unit count, not Win or Lose: a ship with 0 units is reported as
// "Lose".
void ScoreMenu::SetStats(Core::Ship& player) {
    int size = 0;
    int unitCount = 0;
    int influence = 0;
    player.GetSystem<Units::ShipStats>().GetShipStats(size, unitCount, influence);
    SetStats(size, unitCount, influence);
    Engine::Analytics::Event(unitCount != 0 ? "Win" : "Lose", {{"Islands", size}, {"Units", unitCount}});
}

// The additions are only text and do not enter the score. They need Win still set, and WinScenario
// clears it when the panel opens. The size is shown one higher than it is scored: 3 reads as 4.
void ScoreMenu::SetStats(int size, int armycount, int influence) {
    std::string sizeText = Engine::NumberFormat::Integer(size + 1);
    std::string armyText = Engine::NumberFormat::Integer(armycount);
    std::string influenceText = Engine::NumberFormat::Integer(influence);
    if (!isGetBonus && Win) {
        sizeText += "<color=#FC880C>+1</color>";
        armyText += "<color=#FC880C>+4</color>";
        influenceText += "<color=#FC880C>+20</color>";
    }
    SetText(SizeText, sizeText);
    SetText(ArmyCountText, armyText);
    SetText(InfluenceText, influenceText);
    const int score = ScoreOf(size, armycount, influence);
    // Without an active, enabled component no routine is started, and the final score is written
    // at once.
    if (IsActiveAndEnabled()) {
        StartRoutine(CountScore(score));
    } else {
        SetText(Score, std::to_string(score));
    }
}

// Influence 10, 4 units and size 3 give 25 + 20 + 30 = 75. The formatter settles a fraction, such
// as the 2.5 of influence 1, and its text is parsed back; std::stoi throws if that text is not a
// number within int range.
int ScoreMenu::ScoreOf(int size, int armycount, int influence) {
    const float score = static_cast<float>(influence) * 2.5f + static_cast<float>(armycount) * 5.0f +
                        static_cast<float>(size) * 10.0f;
    return std::stoi(Engine::NumberFormat::Integer(score));
}

// The stage picks both the button and the advertisement. Above 4 it is the money button with a
// full reward; otherwise the bonus button, with a full reward at 2 and 4, an interstitial at 1 and
// 3, and nothing at other values. Only the branch above 4 raises the level number LevelDisplayer
// shows.
void ScoreMenu::SetReward() {
    SetShown(win, true);
    SetShown(lose, false);
    Orix::TumoSDKManager* bridge = Bridge();
    if (stage > 4) {
        if (RewardMoney) {
            RewardMoney->GetGameObject().SetActive(true);
            RewardMoney->SetInteractable(true);
        }
        if (RewardBonus) {
            RewardBonus->GetGameObject().SetActive(false);
        }
        // Without a RewardBonus to name the sum, the caption falls back on the fixed step.
        const int amount = RewardBonus ? RewardBonus->RewardedMoney() : UpgradeEndStage::kExtraMoneyStep;
        SetText(XRewardMoneyText, "获取" + Engine::NumberFormat::Integer(amount) + "金币！");
        if (bridge != nullptr) {
            bridge->ShowFullReward("");
        }
        Engine::Prefs::AddInt(kLevelsVauleKey, 1, 1);
        Engine::Log::Info(".5关.");
        return;
    }
    if (RewardMoney) {
        RewardMoney->GetGameObject().SetActive(false);
    }
    if (RewardBonus) {
        RewardBonus->GetGameObject().SetActive(true);
        RewardBonus->UpdateText();
        RewardBonus->UpdateStatus();
    }
    if (bridge != nullptr) {
        if (stage == 2 || stage == 4) {
            bridge->ShowFullReward("");
        } else if (stage == 1 || stage == 3) {
            bridge->ShowInterstitial("");
        }
    }
    Engine::Log::Info("小关");
}

// Leaves the extra money to RewardBonus, then sets isGetBonus so that a later SetStats drops the
// additions, and locks the button against a second press.
void ScoreMenu::MoneyReward() {
    if (RewardBonus) {
        RewardBonus->CallExtraMoney();
    }
    isGetBonus = true;
    if (RewardMoney) {
        RewardMoney->SetInteractable(false);
    }
}

// Runs on a click of NextButton; it only clears two flags of the bridge and opens no panel itself.
void ScoreMenu::ShowGetMoneyPanel() {
    Orix::TumoSDKManager::isFristShow = false;
    Orix::TumoSDKManager::isCanShow = false;
}

// Keeps a stamp younger than 3 whole days, so the interval runs from the last written date and not
// from the last call: after 2 days and 23 hours Days() is 2 and nothing is written.
void ScoreMenu::CheckRateUs() {
    if (stage < kRateUsLevelStage || Engine::Prefs::GetInt(kRateUsKey) == 1 ||
        Engine::Prefs::GetInt("Level") <= 0) {
        return;
    }
    const Engine::DateTime now = Engine::DateTime::Now();
    if (Engine::Prefs::HasKey(kLastOpenKey)) {
        const std::string stored = Engine::Prefs::GetString(kLastOpenKey);
        Engine::DateTime lastOpen;
        if (Engine::DateTime::ParseIso(stored, lastOpen)) {
            const int days = (now - lastOpen).Days();
            Engine::Log::Info("days " + std::to_string(days));
            if (days < kRateUsDays) {
                return;
            }
        } else {
            // A text from an older build or a damaged store: as if there were none.
            Engine::Log::Error("ScoreMenu: \"LastOpen\" is \"" + stored + "\", not a date; now is written");
        }
    }
    Engine::Prefs::SetString(kLastOpenKey, now.Format(kLastOpenFormat));
}

// Here stage counts the stages already won: at 2 the bar holds two shares and the first two icons
// show.
void ScoreMenu::StartScreen() {
    SetProgress(static_cast<float>(stage) * kStageShare);
    ShowIcons(stage);
}

// Here stage is the number of the stage just won. At 3 the bar starts at two shares with two icons
// shown, climbs to three shares, and only then does the icon at index 2 appear.
Engine::Routine ScoreMenu::WinScenario() {
    SetShown(Restart, false);
    SetShown(win, true);
    SetShown(lose, false);
    if (RewardBonus) {
        RewardBonus->ResetAdsWatch();
    }
    if (InGameUI::Instance != nullptr) {
        InGameUI::Instance->UpdateMoney();
    }
    if (NextButton) {
        // Stays locked until the last step of this routine enables it again.
        NextButton->SetInteractable(false);
    }
    SetReward();
    Engine::Log::Info("Stage" + std::to_string(stage));

    SetText(Title, Localized("STAGECLEAR"));
    PlayOnce(WinSound);

    for (int j = 0; j < kStageCount; ++j) {
        if (!Stages[j]) {
            continue;
        }
        SetIconShown(j, false);
        const Engine::Ref<Engine::Image>& next = Stages[(j + 1) % kStageCount];
        if (next) {
            Stages[j]->SetSprite(next->Sprite());
        }
        // Tint and scale are set afresh because LoseScenario may have left an icon red and twice
        // its size.
        Stages[j]->SetColor(kWonIconColor);
        Stages[j]->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    }
    ShowIcons(stage - 1);

    World::VibroMaster::UseHaptic(Engine::HapticKind::Success);
    const float target = static_cast<float>(stage) * kStageShare;
    SetProgress(target - kStageShare);
    co_await Engine::WaitForSeconds{kWinPause};

    PlayOnce(ProgressSound);
    // Here elapsed adds up ticks, not measured time, so the number of steps does not depend on the
    // frame rate.
    for (float elapsed = 0.0f; elapsed < kWinFill; elapsed += kTick) {
        SetProgress(Engine::Mathf::MoveTowards(ProgressValue(), target, kProgressStep));
        co_await Engine::WaitForSeconds{kTick};
    }

    PlayOnce(stage == kStageCount ? NewLevel : GetStage);
    SetIconShown(stage - 1, true);
    SetShown(Shine, true);
    if (stage > 4) {
        SetShown(Flag, false);
    }
    // Puts the bar exactly on the target, whatever distance the steps above left.
    SetProgress(target);
    // The win is used up: a later SetStats shows no additions, and another enabling does not
    // replay this routine unless Win is set again.
    Win = false;
    OpenPanel();
    co_await Engine::WaitForSeconds{kWinEndPause};

    if (NextButton) {
        NextButton->GetGameObject().SetActive(true);
        NextButton->SetInteractable(true);
    }
}

// Here stage is the index of the stage that was lost. At 2 the third icon turns red and doubles in
// size, and the bar starts at three shares before it drains.
Engine::Routine ScoreMenu::LoseScenario() {
    SetShown(win, false);
    SetShown(lose, true);
    SetShown(Flag, false);
    if (stage <= 3 && stage >= 0 && Stages[stage]) {
        Stages[stage]->SetSprite(LoseSprite);
        Stages[stage]->SetColor(kLostIconColor);
        Stages[stage]->GetTransform().SetLocalScale(Engine::Vector3(2.0f));
    }
    SetText(Title, Localized("DEFEAT"));
    SetShown(Restart, true);
    if (RewardMoney) {
        RewardMoney->GetGameObject().SetActive(false);
    }
    if (RewardBonus) {
        RewardBonus->GetGameObject().SetActive(false);
    }
    if (NextButton) {
        NextButton->SetInteractable(true);
    }
    PlayOnce(LoseSound);

    // Hides the whole row first, so that only the lost stage's icon remains visible.
    ShowIcons(0);
    SetIconShown(stage, true);
    Engine::Log::Info(std::to_string(stage));
    SetProgress(static_cast<float>(stage + 1) * kStageShare);

    for (float elapsed = 0.0f; elapsed < kLoseDrain; elapsed += kTick) {
        SetProgress(Engine::Mathf::MoveTowards(ProgressValue(), 0.0f, kProgressStep));
        co_await Engine::WaitForSeconds{kTick};
    }

    OpenPanel();
    // The loop drains about 0.4 of the bar at most, so a fuller bar drops the rest of the way
    // here.
    SetProgress(0.0f);
    // This wait runs on game time, so it has to come before the time scale drops to 0.
    co_await Engine::WaitForSeconds{kLosePause};

    // The game stands still under the menu; a revival or the scene's reload starts it again.
    Engine::Time::SetTimeScale(0.0f);
    if (Orix::TumoSDKManager* bridge = Bridge()) {
        bridge->ShowFullReward("");
    }
}

// Each frame closes the share t of the remaining gap: from 0.2 towards 0.6, a t of 0.05 moves the
// line by 0.02. At a pace of 0.01, t needs about 100 seconds to reach 1, but the line is close to
// its target long before that.
Engine::Routine ScoreMenu::NewTowerBar(float target) {
    co_await Engine::WaitForSeconds{kNewTowerDelay};
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::DeltaTime() * kNewTowerPace) {
        if (NewTowerLine) {
            const float value = NewTowerLine->Value();
            NewTowerLine->SetValue(Engine::Mathf::Clamp01(value + (target - value) * t));
            SetText(NewTowerPercent, Engine::NumberFormat::Percent(NewTowerLine->Value()));
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine ScoreMenu::CountScore(int score) {
    // The player watches the score climb while the scenario plays; it ends on the exact value.
    for (float shown = 0.0f; shown < kScoreCountSeconds; shown += Engine::Time::DeltaTime()) {
        // The cast cuts the fraction: a score of 150 reads 37 after a quarter of a second.
        SetText(Score,
                std::to_string(static_cast<int>(static_cast<float>(score) * shown / kScoreCountSeconds)));
        co_await Engine::NextFrame{};
    }
    SetText(Score, std::to_string(score));
}

void ScoreMenu::PlayOnce(const std::shared_ptr<const Engine::AudioClip>& clip) {
    if (audio && clip) {
        audio->PlayOneShot(clip);
    }
}

// Shows the first `count` icons and hides the rest; 0 or less hides the whole row.
void ScoreMenu::ShowIcons(int count) {
    for (int i = 0; i < kStageCount; ++i) {
        SetIconShown(i, i < count);
    }
}

// Callers pass indices worked out from stage, which can fall outside the row, such as stage - 1 at
// stage 0; those and empty slots are ignored.
void ScoreMenu::SetIconShown(int index, bool shown) {
    if (index >= 0 && index < kStageCount && Stages[index]) {
        Stages[index]->GetGameObject().SetActive(shown);
    }
}

void ScoreMenu::SetProgress(float value) {
    if (Progress) {
        Progress->SetValue(value);
    }
}

// Without a slider it answers 0, so the scenarios' loops still run their full length.
float ScoreMenu::ProgressValue() const {
    return Progress ? Progress->Value() : 0.0f;
}

// Both scenarios call this after their bar loop, so the panel is made to take input only then. An
// Animator is optional; without one the panel still takes input.
void ScoreMenu::OpenPanel() {
    if (!ScoreMenuObj) {
        return;
    }
    ScoreMenuObj->SetInteractable(true);
    ScoreMenuObj->SetBlocksRaycasts(true);
    if (auto* animator = ScoreMenuObj->GetComponent<Engine::Animator>()) {
        animator->SetEnabled(true);
    }
}

void ScoreMenu::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// The key doubles as the fallback text, so it should be readable as a title.
std::string ScoreMenu::Localized(const std::string& key) {
    using LorvikTranslator::Localization::LocalizationManager;
    if (LocalizationManager::SceneLocalization == nullptr) {
        Engine::Log::Error("ScoreMenu: no LocalizationManager in the scene; \"" + key +
                           "\" is shown as it is");
        return key;
    }
    return LocalizationManager::SceneLocalization->GetLocalizetedValue(key);
}

}  // namespace Voral::UI
