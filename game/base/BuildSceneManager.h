#pragma once
#include "engine/scene/Component.h"

// Moves between the game's scenes from the base, and watches for the five-finger shortcut to the
// raft bonus scene (a key on the desktop, where five fingers are rare).
class BuildSceneManager : public Engine::Component {
public:
    static constexpr int kShortcutFingers = 5;

    void ToMainScene();
    void ToBuildScene();
    void ToNewScene() {}

    void Update() override;

private:
    bool ShortcutHeld() const;

    // The shortcut fires once per gesture, not on every frame the fingers stay down.
    bool _shortcutFired = false;
};
