#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Voral::Balance {
class UnlockedBuildingsAdder;
}
namespace Voral::Core {
class Ship;
}
namespace Voral::UI {
class InGameUI;
class JoystickArea;
}  // namespace Voral::UI

namespace Tilefleet::Content {

struct SandboxDef;

// The game scene's early form: the building progression of data/buildings.json (without its
// screen yet), the player's ship at the centre of the sea with its unlocked buildings arriving on
// rafts, and around it what the sandbox data asks
// for (loose rafts, swimmers, money chests, explosive barrels, roaming enemy ships with small
// crews), the explosion pool, the camera that follows the ship, the HUD (money counter and
// joystick) and the restart after the ship is lost. Builds into the active scene.
class SandboxScene {
public:
    struct Layout {
        Engine::Ref<Voral::Core::Ship> player;
        Engine::Ref<Voral::Balance::UnlockedBuildingsAdder> buildings;
        std::vector<Engine::Ref<Engine::GameObject>> looseRafts;
        std::vector<Engine::Ref<Engine::GameObject>> swimmers;
        std::vector<Engine::Ref<Engine::GameObject>> chests;
        std::vector<Engine::Ref<Engine::GameObject>> barrels;
        std::vector<Engine::Ref<Voral::Core::Ship>> enemies;
        Engine::Ref<Engine::Camera> camera;
        Engine::Ref<Voral::UI::InGameUI> hud;
        Engine::Ref<Voral::UI::JoystickArea> joystick;
    };

    static Layout Build(const SandboxDef& def);
};

}  // namespace Tilefleet::Content
