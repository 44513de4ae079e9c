/*
 * Declares a component that links a console command to a level manager.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Voral::Balance {
class LevelManager;
}

namespace Voral::Console {

// The revive command.
class LevelManagerControlViaConsole : public Engine::Component {
public:
    // May be unset; the command then does nothing.
    Engine::Ref<Balance::LevelManager> _levelManager;

    void Start() override;
};

}  // namespace Voral::Console
