/*
 * Registers three level commands with the shared console in Start and polls F1 in Update. Winning
 * or losing a stage goes through static LevelManager calls, while WinLevel drives the current
 * manager's own stage events and does nothing without a manager.
 */
#include "game/support/LevelControlViaConsole.h"

#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "game/balance/Generator.h"
#include "game/balance/LevelManager.h"
#include "game/support/SecretName.h"

namespace Voral::Console {

void LevelControlViaConsole::Start() {
    Engine::Console& console = Engine::Console::Shared();
    console.Register(
        "call.win", "End stage, and call win state", [] { Balance::LevelManager::CallWinState(); }, this);
    console.Register(
        "call.lose", "End stage, and call lose state", [] { Balance::LevelManager::CallLoseState(); }, this);
    console.Register(
        "call.levelwin", "call win level", [] { WinLevel(); }, this);
}

void LevelControlViaConsole::Update() {
    // A tester's shortcut: a player who never found the console cannot skip stages with it.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::F1) && SecretName::Revealed()) {
        Balance::LevelManager::CallWinState();
    }
}

void LevelControlViaConsole::WinLevel() {
    Balance::LevelManager* manager = Balance::LevelManager::Instance.Get();
    if (manager == nullptr) {
        return;
    }
    // Listeners hear a stage end 4 times in a row before the manager is moved on.
    for (int i = 0; i < kStageEndsOfALevel; ++i) {
        manager->OnStageEnd.Raise();
    }
    // The stage id has to be set before OnNextStage, which would otherwise run with the id of the
    // current stage.
    if (manager->generator) {
        manager->generator->CurrentStageId = Balance::LevelManager::kLastStage;
    }
    manager->OnNextStage();
}

}  // namespace Voral::Console
