#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}
namespace Voral::Balance::Unlockables {
class UnlockableBuilding;
}

namespace Voral::Balance {

// Brings the player's unlocked buildings into the scene: on its first frame one raft of each
// building of the unlock order that the player has unlocked, and later the raft of each building
// unlocked by video, laid out in rings around its own position half a second apart, with a plain
// raft after every two. The rafts float loose there; the ship bolts them on as it touches them.
class UnlockedBuildingsAdder : public Engine::Component {
public:
    // Ring spacing in world units, and the wait after each raft.
    static constexpr float kDefaultSpawnOffset = 2.15f;
    static constexpr float kSecondsApart = 0.5f;

    // The raft without a building that goes after every two building rafts.
    std::string _emptyRaft = "Rafts/LooseRaft";
    // Shown for half a second where each raft appears; optional.
    Engine::Ref<Engine::GameObject> _spawnEffect;
    // Building rafts and all rafts made in this scene; the second picks the next ring position.
    int uBuildingsCounter = 0;
    int allCounter = 0;
    float defaultSpawnOffset = kDefaultSpawnOffset;

    // Brings the raft of a building unlocked during play, on the scene's adder (nothing without one).
    static void AddRaft(const std::string& raftTemplate);
    // The ring position for the current allCounter, around the adder.
    Engine::Vector3 CalculateSpawnPos(float spawnOffset) const;
    // Hides the effect and starts bringing the unlocked buildings.
    void Check();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine BringUnlocked();
    Engine::Routine BringOne(std::string raftTemplate);
    void OnBuildingUnlockedByAds(const Unlockables::UnlockableBuilding& building);
    // Makes the raft at the next ring position and counts it.
    Engine::Vector3 Make(const std::string& raftTemplate);
    void ShowEffect(bool shown, Engine::Vector3 at = Engine::Vector3(0.0f));

    static inline Engine::Ref<UnlockedBuildingsAdder> _instance;
};

}  // namespace Voral::Balance
