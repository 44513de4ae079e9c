/*
 * Runs the raft bonus stage around MovementSystem::GlobalLock: Start sets it, StartGame clears it
 * and lays out the stage, and a win sets it again. The static win call reaches the component
 * through Instance, which Awake fills and OnDestroy empties; the losing call needs no instance and
 * loads the game scene at once.
 */
#include "game/bonus/BonusLevel.h"

#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "game/balance/Generator.h"
#include "game/core/MovementSystem.h"

namespace Voral::Balance {

namespace {
constexpr const char* kActiveSkinKey = "ActiveSkin";
constexpr int kTargetFrameRate = 60;
}  // namespace

int BonusLevel::LockedColor() {
    return Engine::Prefs::GetInt(kActiveSkinKey);
}

void BonusLevel::Awake() {
    Instance = this;
}

void BonusLevel::Start() {
    Core::MovementSystem::GlobalLock = true;
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    // The time scale is global, so a value left by another scene would otherwise carry over.
    Engine::Time::SetTimeScale(1.0f);
}

void BonusLevel::OnDestroy() {
    // If a newer level has already taken over Instance, the destruction of the older one must not
    // clear it.
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

void BonusLevel::StartGame() {
    Core::MovementSystem::GlobalLock = false;
    level = Engine::Prefs::GetInt(kLevelKey);
    Engine::Prefs::SetInt(kLevelStartCountKey, Engine::Prefs::GetInt(kLevelStartCountKey) + 1);
    if (generator) {
        generator->StartStage(level, 0);
        // Comes after StartStage because the size is read from the generator's current stage.
        OnGameAreaSizeChanged.Raise(generator->CurrentStage().GameArea);
    }
    OnStageStart.Raise();
}

void BonusLevel::CallWinState() {
    // A boss beaten after the bonus scene was left has nobody to tell.
    if (Instance) {
        Core::MovementSystem::GlobalLock = true;
        Instance->WinLevelState();
    }
}

void BonusLevel::CallLoseState() {
    Engine::SceneManager::Current().LoadScene(kGameScene);
}

void BonusLevel::WinLevelState() {
    // The boss's death and a second report of it show the result once.
    if (_won) {
        return;
    }
    _won = true;
    onWin.Raise();
}

void BonusLevel::CloseWinMenu() {
    Engine::SceneManager::Current().LoadScene(kGameScene);
}

}  // namespace Voral::Balance
