#pragma once
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/core/GameState.h"

namespace Voral::Balance {

// Turns the level flow's stage moments into the scene's game state, for whatever pauses outside a
// running stage (the tile buildings). One per game scene; on its first frame it listens to the
// scene's level manager and shows the start screen's state.
class GSViewer : public Engine::Component {
public:
    Core::GameState ActiveState() const { return _activeState; }
    // Raised with the new state at every change.
    Engine::Event<Core::GameState> OnGameStateChanged;

    // Stores the state and raises OnGameStateChanged, also when the state is the same.
    void ChangeState(Core::GameState state);
    // What the level manager's stage start and stage end lead to: a stage runs, a stage is over.
    void OnStageStart() { ChangeState(Core::GameState::InGame); }
    void OnStageEnd() { ChangeState(Core::GameState::StagePassed); }

    void Start() override;

private:
    Core::GameState _activeState = Core::GameState::MainMenu;
};

}  // namespace Voral::Balance
