/*
 * Polls the keys on each update, with the presence of _quitQuestion choosing between two branches.
 * A branch that acts returns before the logging step, so presses are logged only in updates that
 * neither ask nor quit.
 */
#include "game/ui/PhoneRealButtonsObserver.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"

namespace Voral::UI {

namespace {
using Engine::Input;
using Engine::KeyCode;

// Pairs a key with the line logged for it; logging another key takes only a new row in
// kLoggedKeys.
struct LoggedKey {
    KeyCode key;
    const char* text;
};

constexpr LoggedKey kLoggedKeys[] = {
    {KeyCode::Return, "Return button pressed."},
    {KeyCode::Help, "HELP button pressed."},
    {KeyCode::LeftApple, "LEFTAPPLE button pressed."},
    {KeyCode::Pause, "PAUSE button pressed."},
    {KeyCode::RightApple, "RIGHTAPPLE button pressed."},
    {KeyCode::RightCommand, "RIGHTCOMMAND button pressed."},
    {KeyCode::RightControl, "RIGHTCONTROL button pressed."},
    {KeyCode::Tab, "TAB button pressed."},
};
}  // namespace

void PhoneRealButtonsObserver::Update() {
    if (_quitQuestion) {
        if (Input::GetKey(KeyCode::Home) || Input::GetKey(KeyCode::Menu)) {
            _quitQuestion->SetActive(true);
            return;
        }
    } else if (Input::GetKey(KeyCode::Home) || Input::GetKey(KeyCode::Escape) ||
               Input::GetKey(KeyCode::Menu)) {
        Engine::Platform::Quit();
        return;
    }
    LogPressedKeys();
}

void PhoneRealButtonsObserver::LogPressedKeys() {
    for (const LoggedKey& logged : kLoggedKeys) {
        // GetKeyDown reports a press once, on the frame it starts, whereas Update reads the quit
        // keys with GetKey, which holds for as long as they are down.
        if (Input::GetKeyDown(logged.key)) {
            Engine::Log::Info(logged.text);
        }
    }
}

}  // namespace Voral::UI
