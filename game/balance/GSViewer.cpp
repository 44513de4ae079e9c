/*
 * Subscribes to the level manager's stage events, then announces the main menu state, which is set
 * even when there is no manager.
 */
#include "game/balance/GSViewer.h"

#include "game/balance/LevelManager.h"

namespace Voral::Balance {

void GSViewer::ChangeState(Core::GameState state) {
    _activeState = state;
    OnGameStateChanged.Raise(state);
}

void GSViewer::Start() {
    if (LevelManager* manager = LevelManager::Instance.Get()) {
        manager->OnStageStart.Add(this, &GSViewer::OnStageStart);
        manager->OnStageEnd.Add(this, &GSViewer::OnStageEnd);
    }
    ChangeState(Core::GameState::MainMenu);
}

}  // namespace Voral::Balance
