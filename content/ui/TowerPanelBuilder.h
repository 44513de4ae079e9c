#pragma once

class AddTowerPanel;

namespace Engine {
class GameObject;
}

namespace Tilefleet::Content {

// The tower panel of the game's start: a random building of the game's list offered for this game
// after a rewarded video, or declined. Built hidden on `canvas`, with its component added while
// hidden so that building it pauses nothing; the start screen shows it.
class TowerPanelBuilder {
public:
    // Where its decline button lies under the panel, for whoever presses it without a pointer.
    static constexpr const char* kSkipPath = "Card/Skip";

    TowerPanelBuilder() = delete;
    static AddTowerPanel& Build(Engine::GameObject& canvas);
};

}  // namespace Tilefleet::Content
