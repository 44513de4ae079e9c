#pragma once
#include "engine/scene/Component.h"

namespace Voral::Console {

// The level commands (win, lose, win the level) and F1, which wins the stage while the console is
// revealed.
class LevelControlViaConsole : public Engine::Component {
public:
    static constexpr int kStageEndsOfALevel = 4;

    void Start() override;
    void Update() override;

private:
    static void WinLevel();
};

}  // namespace Voral::Console
