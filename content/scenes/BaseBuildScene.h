#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Camera;
class GameObject;
class Text;
}  // namespace Engine

class BuildControl;

namespace Tilefleet::Content {

struct BaseBuildDef;

// Builds the "Base Build" scene: the ground, the camera rig with its swipe and pinch, the pointer
// that reaches tiles and buildings, the templates of tiles and buildings, the bar, the build
// panels, the fight screen and the tutorial, all wired to the scene's BuildControl.
class BaseBuildScene {
public:
    // Tile, building and button template names.
    static constexpr const char* kTile = "Base/Tile";
    static constexpr const char* kEmptyTile = "Base/EmptyTile";
    static constexpr const char* kCamp = "Base/Camp";
    static constexpr const char* kTurret = "Base/Turret";

    struct Layout {
        Engine::Ref<BuildControl> control;
        Engine::Ref<Engine::Camera> camera;
        Engine::Ref<Engine::Text> unitCount;
        Engine::Ref<Engine::Text> crystals;
        Engine::Ref<Engine::Text> remaining;
        Engine::Ref<Engine::Button> buyCamp;
        Engine::Ref<Engine::Button> buyTurret;
        Engine::Ref<Engine::Button> buyTile;
        Engine::Ref<Engine::Button> claim;
        Engine::Ref<Engine::Button> claimBonus;
        Engine::Ref<Engine::GameObject> panelBattle;
        Engine::Ref<Engine::GameObject> winMenu;
        Engine::Ref<Engine::Text> opponent;
        Engine::Ref<Engine::GameObject> mergeHint;
        Engine::Ref<Engine::GameObject> tutorial;
    };

    BaseBuildScene() = delete;
    static Layout Build(const BaseBuildDef& def);
    // The layout of the base scene built last.
    static const Layout& Last();
};

}  // namespace Tilefleet::Content
