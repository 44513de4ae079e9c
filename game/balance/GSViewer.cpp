#include "game/balance/GSViewer.h"

namespace Voral::Balance {

void GSViewer::ChangeState(Core::GameState state) {
    _activeState = state;
    OnGameStateChanged.Raise(state);
}

// The level manager's OnStageStart and OnStageEnd are bound to OnStageStart() and OnStageEnd() by
// the scene that holds both.
void GSViewer::Start() {
    ChangeState(Core::GameState::MainMenu);
}

}  // namespace Voral::Balance
