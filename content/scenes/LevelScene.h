#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class GameObject;
class VirtualCamera;
}  // namespace Engine
namespace Voral::Balance {
class BossGenerator;
class GSViewer;
class Generator;
class LevelManager;
}  // namespace Voral::Balance
namespace Voral::Core {
class Ship;
}
namespace Voral::UI {
class InGameUI;
class JoystickArea;
class ScoreMenu;
class StartScreen;
}  // namespace Voral::UI

namespace Tilefleet::Content {

struct LevelSceneDef;

// The game scene: a level of five stages. The player's ship waits at the centre of the sea under
// the start screen; Start lays out the first stage (data/levels.json) and each won stage the next,
// the boss arrives when the countdown runs out and the result menu follows every stage. Around it:
// the progression the buildings read, the publisher's bridge that answers rewarded videos, the
// explosion pool, the camera rig (the player's virtual camera, which a boss camera outbids for a
// moment), the HUD, and the localization of the scene's texts. Builds into the active scene.
class LevelScene {
public:
    struct Layout {
        Engine::Ref<Voral::Balance::LevelManager> manager;
        Engine::Ref<Voral::Balance::GSViewer> viewer;
        Engine::Ref<Voral::Balance::Generator> generator;
        Engine::Ref<Voral::Balance::BossGenerator> bossGenerator;
        Engine::Ref<Voral::Core::Ship> player;
        Engine::Ref<Voral::UI::StartScreen> startScreen;
        Engine::Ref<Voral::UI::ScoreMenu> menu;
        Engine::Ref<Engine::Camera> camera;
        Engine::Ref<Engine::VirtualCamera> playerCamera;
        Engine::Ref<Voral::UI::InGameUI> hud;
        Engine::Ref<Voral::UI::JoystickArea> joystick;
    };

    static Layout Build(const LevelSceneDef& def);

    // The main camera, which follows the live virtual camera of the rig, and the player's virtual
    // camera, moved by CameraLook after the group of the ship's rafts (and, in battle, its enemy)
    // far enough out to frame it. Made into the active scene; another scene of play shares it.
    struct Cameras {
        Engine::Ref<Engine::Camera> camera;
        Engine::Ref<Engine::VirtualCamera> playerCamera;
    };
    static Cameras MakeCameras(const LevelSceneDef& def, Voral::Core::Ship& player);
};

}  // namespace Tilefleet::Content
