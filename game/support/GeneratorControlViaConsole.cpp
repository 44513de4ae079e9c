/*
 * Registers three console commands on start, each of which forwards to the generator. The handlers
 * test _generator when the command is run, not when it is registered, so a command does nothing
 * while no generator is set. The component is passed along as their owner.
 */
#include "game/support/GeneratorControlViaConsole.h"

#include "engine/console/Console.h"
#include "game/balance/Generator.h"

namespace Voral::Console {

namespace {
constexpr int kHelpingUnits = 4;
}

void GeneratorControlViaConsole::Start() {
    Engine::Console& console = Engine::Console::Shared();
    console.Register(
        "call.boss", "Call boss",
        [this] {
            if (_generator) {
                _generator->CallBoss();
            }
        },
        this);
    console.Register(
        "call.units", "Call 4 units to help",
        [this] {
            if (_generator) {
                _generator->HelpOnEndStage(kHelpingUnits);
            }
        },
        this);
    console.Register(
        "call.help", "Help on start",
        [this] {
            if (_generator) {
                _generator->SpawnHelp();
            }
        },
        this);
}

}  // namespace Voral::Console
