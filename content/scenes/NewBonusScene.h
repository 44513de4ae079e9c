#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Voral::Balance {
class BonusLevel;
class Generator;
}  // namespace Voral::Balance
namespace Voral::Core {
class Ship;
}
namespace Voral::UI {
class BonusLevelScoreMenu;
}

namespace Tilefleet::Content {

struct LevelSceneDef;

// "New_Bonus", the raft bonus stage: the player's ship on one generated stage of its level, held
// still under a start panel; the stage's boss reports its death to the bonus level, whose result
// panel offers the money earned in the scene tripled for a rewarded video, and either choice (or
// the ship's loss) goes back to the game scene. Builds into the active scene.
class NewBonusScene {
public:
    static constexpr const char* kStartButton = "RaftBonusStartButton";
    static constexpr const char* kTripleButton = "RaftBonusTripleButton";
    static constexpr const char* kDeclineButton = "RaftBonusDeclineButton";

    struct Layout {
        Engine::Ref<Voral::Balance::BonusLevel> level;
        Engine::Ref<Voral::Balance::Generator> generator;
        Engine::Ref<Voral::Core::Ship> player;
        Engine::Ref<Voral::UI::BonusLevelScoreMenu> menu;
        Engine::Ref<Engine::GameObject> startPanel;
        Engine::Ref<Engine::GameObject> resultPanel;
        Engine::Ref<Engine::Button> start;
        Engine::Ref<Engine::Button> triple;
        Engine::Ref<Engine::Button> decline;
    };

    static Layout Build(const LevelSceneDef& def);
};

}  // namespace Tilefleet::Content
