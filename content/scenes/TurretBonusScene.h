#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Camera;
class GameObject;
class Joystick;
}  // namespace Engine

class BonusEnemySpawner;
class BonusLevelSystem;
class BonusTurretController;
class BonusUpgradeSystem;

namespace Tilefleet::Content {

struct BonusDef;

// The turret-defence bonus scene, entered after a won level: the tower at the origin with one
// object per upgrade stage (the stored stage shown), the swimmers' spawner, the camera between its
// play and overview poses, and on the canvas the joystick, the coin counter, the bars of swimmers
// left and of the tower's life, the start panel with the upgrade offer, and the result panel with
// its two payouts. Builds into the active scene.
class TurretBonusScene {
public:
    static constexpr const char* kSwimmerTemplate = "Bonus/Swimmer";
    static constexpr const char* kRocketTemplate = "Bonus/Rocket";
    static constexpr const char* kExplosionTemplate = "Bonus/Explosion";
    // The names of the scene's controls, as the autopilot and the tests find them.
    static constexpr const char* kStartButton = "BonusStartButton";
    static constexpr const char* kUpgradeButton = "BonusUpgradeButton";
    static constexpr const char* kSimpleMoneyButton = "BonusSimpleMoneyButton";
    static constexpr const char* kBonusMoneyButton = "BonusDoubleMoneyButton";

    struct Layout {
        Engine::Ref<BonusLevelSystem> system;
        Engine::Ref<BonusEnemySpawner> spawner;
        Engine::Ref<BonusUpgradeSystem> upgrades;
        std::vector<Engine::Ref<BonusTurretController>> turrets;
        Engine::Ref<Engine::GameObject> hitter;
        Engine::Ref<Engine::Joystick> joystick;
        Engine::Ref<Engine::Camera> camera;
        Engine::Ref<Engine::GameObject> startPanel;
        Engine::Ref<Engine::GameObject> upgradeMenu;
        Engine::Ref<Engine::GameObject> resultPanel;
        Engine::Ref<Engine::Button> start;
        Engine::Ref<Engine::Button> upgrade;
        Engine::Ref<Engine::Button> simpleMoney;
        Engine::Ref<Engine::Button> bonusMoney;
    };

    static Layout Build(const BonusDef& def);
};

}  // namespace Tilefleet::Content
