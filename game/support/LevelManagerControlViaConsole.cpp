/*
 * Registers a revive command whose handler tests _levelManager when the command runs, not when it
 * is registered.
 */
#include "game/support/LevelManagerControlViaConsole.h"

#include "engine/console/Console.h"
#include "game/balance/LevelManager.h"

namespace Voral::Console {

void LevelManagerControlViaConsole::Start() {
    Engine::Console::Shared().Register(
        "revive.player", "Revive",
        [this] {
            if (_levelManager) {
                _levelManager->RevivePlayer();
            }
        },
        this);
}

}  // namespace Voral::Console
