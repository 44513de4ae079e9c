#pragma once
#include <vector>

#include "content/ui/SkinShopsBuilder.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Engine

namespace Voral::UI {
class ScoreMenu;
class StartScreen;
}  // namespace Voral::UI

namespace Tilefleet::Content {

// What the caller wires of the start screen and the widgets it shows and hides.
struct StartScreenLayout {
    Engine::Ref<Voral::UI::StartScreen> screen;
    Engine::Ref<Engine::Button> start;
    // Opens the building screen.
    Engine::Ref<Engine::Button> towers;
    Engine::Ref<Engine::InputField> name;
    Engine::Ref<Engine::Text> level;
    // The raft colour buttons, as in `shops`.
    std::vector<Engine::Ref<Engine::Button>> skins;
    SkinShopsLayout shops;
    // Shown when play begins.
    Engine::Ref<Engine::GameObject> onlyInGameUI;
    Engine::Ref<Engine::GameObject> fightButton;
    Engine::Ref<Engine::GameObject> addTowerButton;
    Engine::Ref<Engine::GameObject> towerPanel;
    Engine::Ref<Engine::GameObject> loop;
    Engine::Ref<Engine::GameObject> bossText;
    // Hidden when play begins.
    Engine::Ref<Engine::GameObject> resetButton;
    Engine::Ref<Engine::GameObject> dailyPanel;
    // Open the money wheel and the gift; the caller binds them.
    Engine::Ref<Engine::Button> wheelButton;
    Engine::Ref<Engine::Button> giftButton;
};

// Builds the start screen into `canvas`, shown: the level caption, the name field, the level's
// progress, the skin shops (Player's colours, decks and hats) and the start button; beside it, hidden, the
// in-game widgets the start shows. `scoreMenu` gives the stages done; `joystick` and `namePlate` (the player
// ship's name text) are the caller's and may be null. The start button calls StartGame; the level manager's
// start is bound by the caller.
class StartScreenBuilder {
public:
    StartScreenBuilder() = delete;
    static StartScreenLayout Build(Engine::GameObject& canvas, Voral::UI::ScoreMenu* scoreMenu,
                                   Engine::GameObject* joystick, Engine::Text* namePlate);
};

}  // namespace Tilefleet::Content
