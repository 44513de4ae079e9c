#pragma once

namespace Voral::Core {

// Where the game scene is in its flow: on the start screen, in a running stage, or looking at a
// stage's result. Paused is part of the saved values but nothing enters it.
enum class GameState {
    MainMenu = 0,
    InGame = 1,
    Paused = 2,
    StagePassed = 3,
};

}  // namespace Voral::Core
