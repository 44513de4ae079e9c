#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/balance/LevelSetting.h"
#include "game/balance/PPSave.h"
#include "game/world/Node.h"

namespace Engine {
class Camera;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Voral::Core {
class Ship;
}

namespace Voral::Balance {

class BossGenerator;
class UnlockableEntities;

// Lays out each stage's sea: a square grid of world nodes two units apart, then the modules on the
// same object (rafts, drowners, chests, barrels, enemy ships) in component order, then the
// countdown to the boss. Everything a stage places is a child of the generator's object, after its
// first child, so that the next stage can clear it.
class Generator : public Engine::Component {
public:
    // Draws of a node for a ship that should arrive out of sight: at most this many after the first.
    static constexpr int kOffScreenRetries = 10;

    // The running stage's GameArea, and the event that tells it at every stage start.
    static inline float AreaSize = 0.0f;
    static inline Engine::Event<int> OnGameAreaChanged;

    // One entry per level; the last is reused for every later level.
    std::vector<LevelSetting> Levels;
    // The countdown bar: its width shrinks to nothing; its parent object is hidden at the boss call.
    Engine::Ref<Engine::RectTransform> bossTimer;
    Engine::Ref<BossGenerator> bossGenerator;
    // Shows "1/5" to "5/5".
    Engine::Ref<Engine::Text> StageText;
    // The outline of the sea, scaled to the area.
    Engine::Ref<Engine::GameObject> zoneMask;
    // Decides what is on screen; the scene's main camera when unset.
    Engine::Ref<Engine::Camera> mainCamera;
    // The player's ship for the end-of-stage help; the object named "Player" when unset.
    Engine::Ref<Core::Ship> player;

    int CurrentLevelId = 0;
    int CurrentStageId = 0;
    int CurrentSize = 0;
    // Nodes that hold nothing yet, and those that received an object.
    std::vector<World::Node*> EmptyNodes;
    std::vector<World::Node*> NonEmptyNodes;
    // Generated bosses, never emptied.
    std::vector<Engine::Ref<Engine::GameObject>> EnemyIslands;

    // The running stage's data; Stage1 of an empty level before any stage has started.
    const StageSetting& CurrentStage() const { return _currentStage; }
    // How much stronger the enemies are: half of level + stage + 1, rounded down.
    int EnemyModificator() const { return (CurrentLevelId + CurrentStageId + 1) / 2; }
    // Ships assembled by this generator so far; sets the depth at which the next is built.
    int ShipCreated() const { return _shipCreated; }

    // A fresh sea for the stage of the level (clamped to the last level of data).
    void StartStage(int level, int stage);
    // The grid for the current stage: CurrentSize x CurrentSize nodes, all empty.
    void Generate();
    // The node in column x and row y.
    World::Node& NodeAt(int x, int y) const { return *_nodes[static_cast<std::size_t>(x * CurrentSize + y)]; }
    int NodeCount() const { return static_cast<int>(_nodes.size()); }

    // A uniformly drawn empty node, left empty; null when none is left.
    World::Node* GetRandomEmptyNode() const;
    // A uniformly drawn empty node, now counted as taken; null after logging when none is left.
    World::Node* TakeRandomEmptyNode();
    // A drawn empty node off screen and clear of the player's hull, drawn again up to
    // kOffScreenRetries times while it is not; when no draw was, the one farthest from the player's
    // hull (from the screen's centre without a player's ship).
    World::Node* GetNodeAwayFromScreen() const;
    // The node's position in the camera's viewport (0-1 across the screen); the screen's centre
    // without a camera.
    Engine::Vector3 GetNodeOnViewport(const World::Node& node) const;
    // The node lies on screen or near it.
    bool IsOnScreen(const World::Node& node) const;

    // Assembles a ship from `spawnObject` at the node, raft by raft, below the surface, and raises
    // it to the sea. `debrisSize` bounds the rafts added; `name` is not used.
    Core::Ship& CreateShip(int debrisSize, const std::string& name, const World::Node& node,
                           const std::string& spawnObject);
    // A plain raft from Debris, or with the chance of the enemies' share of unlocked buildings, the
    // raft of one of them. Null when the bag is empty.
    const std::string* GetRandomRaftBasedOnUnlocked();
    // The buildings unlocked for the enemies; none without a progression in the scene when the
    // stage started.
    const PPSave::BuildingList& EnemyBuildings() const;

    // Ends the countdown: hides the bar and calls the boss.
    void CallBoss();
    // Destroys every child of the generator's object except the first.
    void Clean();

    // Reinforcements: two rafts and two drowners around the origin, or at `position`.
    void SpawnHelp();
    void SpawnHelp(Engine::Vector3 position);
    // `count` drowners boarding the player's ship at once, or four beside it when it has no rafts.
    void HelpOnEndStage(int count);

    // A copy of the template under the generator; null after logging when there is no such
    // template or no name.
    Engine::GameObject* Make(const std::string* templateName, Engine::Vector3 position);

private:
    // Where the player's ship lies on the sea: its centre and the radius its tiles reach.
    struct Hull {
        Engine::Vector3 centre;
        float radius;
    };
    std::optional<Hull> PlayerHull() const;
    // `player`, or the ship on the object named "Player".
    Core::Ship* PlayerShip() const;
    Engine::Routine Countdown();
    Engine::Routine LoadInterstitial();
    void RunModules();
    void ShowStage() const;
    void CountStageStart() const;

    std::vector<std::unique_ptr<World::Node>> _nodes;
    StageSetting _currentStage;
    Engine::Ref<UnlockableEntities> _unlockableEntities;
    int _shipCreated = 0;
};

}  // namespace Voral::Balance
