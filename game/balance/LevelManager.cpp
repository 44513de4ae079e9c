/*
 * Moves the scene through a level's phases, with _phase as the gate: a result counts only while
 * Running, a revival only while Lost. StartGame lays out stage 0 of the stored level and opens the
 * first run; the static CallWinState and CallLoseState reach the live manager through Instance and
 * end the run with the menu up. OnNextStage then loads the lose scene, starts the next stage or,
 * after stage id 4, finishes the level. Later starts read the level and stage ids back from the
 * generator, so StartGame has to come first.
 */
#include "game/balance/LevelManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/balance/Generator.h"
#include "game/balance/ReviveSystem.h"
#include "game/battle/CountStats.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/ReviveDeal.h"
#include "game/ui/ScoreMenu.h"
#include "game/ui/UpgradeEndStage.h"
#include "game/world/ShipDisplayer.h"

namespace Voral::Balance {

namespace {
constexpr const char* kActiveSkinKey = "ActiveSkin";
constexpr int kTargetFrameRate = 60;
// The stage after which the HUD's money buff of the level's first half ends.
constexpr int kMoneyBuffStage = 2;
}  // namespace

Core::Ship* LevelManager::Player() {
    return Instance ? Instance->player.Get() : nullptr;
}

int LevelManager::LockedColor() {
    return Engine::Prefs::GetInt(kActiveSkinKey);
}

void LevelManager::Awake() {
    Instance = this;
}

void LevelManager::Start() {
    // The lock is static and keeps its value across scene loads, so each new scene sets it again;
    // StartGame releases it.
    Core::MovementSystem::GlobalLock = true;
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    Engine::Time::SetTimeScale(1.0f);
}

void LevelManager::OnDestroy() {
    // A newer manager may already have put itself into Instance in Awake; clearing it then would
    // cut the static calls off from the live one.
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

void LevelManager::StartGame() {
    Core::MovementSystem::GlobalLock = false;
    isUiPanel = false;
    isPlayerGetRevive = false;
    level = Engine::Prefs::GetInt(kLevelKey);
    Engine::Prefs::AddInt(kLevelStartCountKey, 1);
    _phase = Phase::Running;
    _levelCounted = false;
    generator->StartStage(level, 0);
    // Read after the generator's StartStage so that the area raised is the new stage's; listeners
    // get it before OnStageStart.
    OnGameAreaSizeChanged.Raise(generator->CurrentStage().GameArea);
    OnStageStart.Raise();

    RevivePlayerDeal = std::make_shared<UI::ReviveDeal>();
    RevivePlayerDeal->ExtraUnitAction.Add(this, [this](int) { RevivePlayer(); });
    RevivePlayerDeal->Init();
}

void LevelManager::CallWinState() {
    if (Instance) {
        Instance->Win();
    }
}

void LevelManager::CallLoseState() {
    if (Instance) {
        Instance->Lose();
    }
}

void LevelManager::Win() {
    if (_phase != Phase::Running) {
        return;
    }
    // Leaving Running before any event is raised makes a second result, even one called from an
    // OnStageEnd listener, return at the check above.
    _phase = Phase::Won;
    menu->Win = true;
    menu->Lose = false;
    // Stage ids count from 0, the menu's number from 1: winning id 4 passes 5.
    menu->stage = generator->CurrentStageId + 1;
    ShowResult(true);
    OnStageWon.Raise();
}

void LevelManager::Lose() {
    if (_phase != Phase::Running) {
        return;
    }
    _phase = Phase::Lost;
    menu->Win = false;
    menu->Lose = true;
    ShowResult(false);
    // RevivePlayer sets the flag, StartGame and OnNextStage clear it, so a second loss in the same
    // stage finds the button disabled.
    if (Engine::Button* revive = menu->RewardRevive.Get()) {
        revive->SetInteractable(!isPlayerGetRevive);
    }
}

// What both results share: the stage's end is announced, the countdown stops, the menu shows the
// player's ship and the controls go.
void LevelManager::ShowResult(bool won) {
    OnStageEnd.Raise();
    // Only a win locks movement here; a loss leaves the lock as it was.
    if (won) {
        Core::MovementSystem::GlobalLock = true;
    }
    generator->StopAllRoutines();
    menu->GetGameObject().SetActive(true);
    if (Core::Ship* ship = player.Get()) {
        menu->SetStats(*ship);
    }
    ShowInputCanvas(false);
}

void LevelManager::OnNextStage() {
    using Orix::TumoSDKManager;
    TumoSDKManager::isStart = true;
    TumoSDKManager::isNoTouch = false;
    TumoSDKManager::isFightPanelCanShow = false;
    TumoSDKManager::isFristShow = false;
    TumoSDKManager::isCanShow = true;
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->ShowInterstitial("2");
    }
    isPlayerGetRevive = false;

    if (menu->Lose) {
        LoseLevelState();
        return;
    }
    // The id is still that of the stage just won: after id 2 the buff ends and id 3 starts, after
    // id 4 no stage follows.
    switch (generator->CurrentStageId) {
        case kLastStage:
            FinishLevel();
            return;
        case kMoneyBuffStage:
            if (UI::InGameUI* hud = UI::InGameUI::Instance) {
                hud->isMoneyBuff = false;
                hud->isMoneyBuffCount = 1;
            }
            break;
        default:
            break;
    }
    StartStage();
}

// The fifth stage is won: the level counts once, however often Next is pressed while the tower
// gate holds; each press only tries the gate again.
void LevelManager::FinishLevel() {
    _phase = Phase::LevelEnd;
    if (UI::InGameUI* hud = UI::InGameUI::Instance) {
        hud->UpdateMoney();
    }
    if (!_levelCounted) {
        Engine::Prefs::AddInt(kLevelKey, 1);
        _levelCounted = true;
    }
    Engine::Time::SetTimeScale(1.0f);
    if (!isReadyOpenTower) {
        WinLevelState();
        return;
    }
    const int towerIndex = Engine::Prefs::GetInt(kTowerIndexKey);
    const int newLevel = Engine::Prefs::GetInt(kLevelKey);
    Engine::Log::Info(std::to_string(newLevel) + "索引：" + std::to_string(towerIndex));
    // newLevel is the value already raised. At 3 the tower index has to be at least 1, at 4 at
    // least 2; otherwise the call ends with no scene change and no event. Other levels raise the
    // tower menu event instead.
    if (newLevel == 3 || newLevel == 4) {
        if (towerIndex >= newLevel - 2) {
            WinLevelState();
        }
        return;
    }
    ShowTowerBuyMenuEvent.Raise();
}

void LevelManager::StartStage() {
    Core::MovementSystem::GlobalLock = false;
    if (Core::Ship* ship = player.Get(); ship != nullptr && ship->HasSystem<Battle::CountStats>()) {
        ship->GetSystem<Battle::CountStats>().Heal();
    }
    _phase = Phase::Running;
    _levelCounted = false;
    generator->StartStage(generator->CurrentLevelId, generator->CurrentStageId + 1);
    OnGameAreaSizeChanged.Raise(generator->CurrentStage().GameArea);
    ShowInputCanvas(true);
    menu->GetGameObject().SetActive(false);
    menu->Win = false;
    menu->Lose = false;
    Utility::ShipDisplayer::OnClearCheckEvent.Raise();
    OnStageStart.Raise();
}

void LevelManager::CallDealRevivePlayer() {
    // The deal exists only once StartGame has run; its ExtraUnitAction is what leads back to
    // RevivePlayer.
    if (!RevivePlayerDeal) {
        throw std::runtime_error("Revive not init in menu, start game to revive");
    }
    menu->RewardBonus->BuyUpgrade(RevivePlayerDeal);
}

// Only a lost stage can be revived: a second answer to one video, or a call in any other state,
// changes nothing.
void LevelManager::RevivePlayer() {
    if (_phase != Phase::Lost) {
        return;
    }
    _phase = Phase::Running;
    menu->Win = false;
    menu->Lose = false;
    menu->GetGameObject().SetActive(false);
    ShowInputCanvas(true);
    Core::MovementSystem::GlobalLock = false;
    isPlayerGetRevive = true;
    Engine::Time::SetTimeScale(1.0f);
    // The same stage id again, without + 1: a loss at id 3 lays out id 3 anew, and the ship's
    // Revive follows.
    generator->StartStage(generator->CurrentLevelId, generator->CurrentStageId);
    if (Core::Ship* ship = player.Get(); ship != nullptr && ship->HasSystem<ReviveSystem>()) {
        ship->GetSystem<ReviveSystem>().Revive();
    }
}

void LevelManager::Restart() {
    Engine::SceneManager& scenes = Engine::SceneManager::Current();
    // Loading the active scene again brings a new manager in the StartScreen phase; the stored
    // level is not changed here.
    scenes.LoadScene(scenes.ActiveScene().BuildIndex());
}

void LevelManager::QuitGame() {
    Engine::Application::Current().Quit();
}

void LevelManager::WinLevelState() {
    Engine::SceneManager::Current().LoadScene(kWinScene);
}

void LevelManager::LoseLevelState() {
    Engine::SceneManager::Current().LoadScene(kLoseScene);
}

void LevelManager::ShowInputCanvas(bool shown) {
    if (Engine::GameObject* canvas = inputCanvas.Get()) {
        canvas->SetActive(shown);
    }
}

}  // namespace Voral::Balance
