#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Voral::UI {
class ScoreMenu;
class UpgradeEndStage;
}  // namespace Voral::UI

namespace Tilefleet::Content {

// What the caller wires of the result menu.
struct ScoreMenuLayout {
    Engine::Ref<Voral::UI::ScoreMenu> menu;
    Engine::Ref<Voral::UI::UpgradeEndStage> deals;
    Engine::Ref<Engine::Button> next;
    Engine::Ref<Engine::Button> revive;
    Engine::Ref<Engine::Button> money;
    Engine::Ref<Engine::Button> moreUnit;
    Engine::Ref<Engine::Button> hpUpgrade;
    Engine::Ref<Engine::Button> dpUpgrade;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> score;
};

// Builds the stage result menu, hidden, into `canvas`: a card with the title, the stage progress,
// the statistics and the score, the three deals side by side (or the money reward after a level,
// or the revival after a loss) and the next button.
class ScoreMenuBuilder {
public:
    ScoreMenuBuilder() = delete;
    static ScoreMenuLayout Build(Engine::GameObject& canvas);
};

}  // namespace Tilefleet::Content
