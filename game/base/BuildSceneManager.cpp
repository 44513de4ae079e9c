/*
 * Loads the game's scenes by name, on request or through a held shortcut. Update first decides
 * whether a gesture has ended, then whether a new one may fire; one flag links the two steps.
 */
#include "game/base/BuildSceneManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace {
constexpr Engine::KeyCode kShortcutKey = Engine::KeyCode::F5;
}

void BuildSceneManager::ToMainScene() {
    Engine::SceneManager::Current().LoadScene("Gameplay");
}

void BuildSceneManager::ToBuildScene() {
    Engine::SceneManager::Current().LoadScene("Base Build");
}

bool BuildSceneManager::ShortcutHeld() const {
    if (Engine::Input::GetKey(kShortcutKey)) {
        return true;
    }
    const auto& touches = Engine::Input::Touches();
    // Needs exactly five touches with at least one moving this frame, so five fingers lying still
    // do not fire.
    return static_cast<int>(touches.size()) == kShortcutFingers &&
           std::any_of(touches.begin(), touches.end(),
                       [](const Engine::Touch& touch) { return touch.phase == Engine::TouchPhase::Moved; });
}

void BuildSceneManager::Update() {
    // Lifting a finger (or the key) ends the gesture; a resting hand keeps it.
    if (Engine::Input::TouchCount() != kShortcutFingers && !Engine::Input::GetKey(kShortcutKey)) {
        _shortcutFired = false;
        return;
    }
    if (_shortcutFired || !ShortcutHeld()) {
        return;
    }
    // Set before the load, so later frames of the same gesture stop at the check above.
    _shortcutFired = true;
    Engine::Log::Info("五个手指触屏！");
    Engine::SceneManager::Current().LoadScene("New_Bonus");
}
