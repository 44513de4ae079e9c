#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/ListenerId.h"
#include "engine/scene/Component.h"
#include "game/core/GameState.h"
#include "game/skins/RaftSkinRedrawer.h"
#include "game/skins/SkinMaterialPointer.h"
#include "game/specialization/IBattleSpecialization.h"
#include "game/specialization/IConnectSpecialization.h"

namespace Voral::Balance::Unlockables {
class UnlockableBuilding;
}
namespace Voral::Core {
class Ship;
}

namespace Voral::TileSpecialization {

// A building on a raft tile: it works for the ship its raft is joined to, from the connection
// until the ship is disabled, when it is back at its base values and disconnected. It wears the
// ship's raft material on its marked parts and pauses while the scene is outside a running stage.
// A component on the raft's object; the kinds derive from it.
class SpecBehaviour : public Engine::Component,
                      public IConnectSpecialization,
                      public IBattleSpecialization,
                      public Skins::RaftSkinRedrawer {
public:
    // The rule every kind applies to its own value: with base v, v + v * UpgradeFactor(level, m).
    // Levels 1 and 2 give 1.25 v at m = 0.25, level 3 gives 1.5 v, level 5 gives 2 v.
    static float UpgradeFactor(int upgradeLevel, float multiplier);

    // Raised at the end of a connection, with the ship's raft that was passed in.
    Engine::Event<Core::Raft&> OnConnect;
    Engine::Event<> OnDisconnect;
    // Raised when FunctionalMuted is assigned.
    Engine::Event<bool> OnFunctionalMutedStateChange;
    // The parts that take the ship's raft material.
    std::vector<Skins::SkinMaterialPointer> _materialPointers;
    // Which building type this is; without one the building takes no upgrades.
    const Balance::Unlockables::UnlockableBuilding* _buildingReference = nullptr;
    // The share of its base value that each upgrade step adds.
    float UpgradeMultiplier = 0.25f;

    // Joins the ship above `raft`: disconnects when that ship is disabled, repaints with it.
    void OnRaftConnect(Core::Raft& raft) override;
    virtual void OnRaftDisconnect();
    // Notices from the battles of the ship the building is connected to reach the kind; those of
    // any other ship, or while disconnected, are ignored.
    void OnBattleStart(Battle::BattleSystem& self, Battle::BattleSystem& enemy) final;
    void OnBattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& enemy) final;
    // Pauses the building outside a running stage; writes the field without raising the event.
    virtual void HandleGameStateChange(Core::GameState state);
    // Raises the kind's value by the player's building level.
    virtual void HandleUpgradeLevel(int upgradeLevel, float multiplier) = 0;
    // Back to the kind's base value from creation.
    virtual void ReturnToDefaultStats() = 0;

    const Balance::Unlockables::UnlockableBuilding* BuildingReference() const { return _buildingReference; }
    // The player's upgrade level of the building's type in the scene's progress store, whichever
    // ship the building stands on. Needs a building type and the scene's UnlockableEntities.
    int SelfUpgradeLevel() const;

    bool FunctionalMuted() const { return _functionalMuted; }
    void SetFunctionalMuted(bool muted);
    // The ship the building works for, or null while disconnected.
    Core::Ship* ConnectedShip() const { return _ship.Get(); }

    void AddMaterials(Core::Ship& ship) override;
    void SetMaterials(const std::shared_ptr<Engine::Material>& material) override;

    // Follows the scene's game state, when the scene has a viewer of it.
    void Start() override;

protected:
    virtual void BattleStarted(Battle::BattleSystem& /*self*/, Battle::BattleSystem& /*enemy*/) {}
    virtual void BattleEnded(Battle::BattleSystem& /*self*/, Battle::BattleSystem& /*enemy*/) {}

    Engine::Ref<Core::Ship> _ship;
    bool _functionalMuted = false;

private:
    bool HearsBattleOf(const Battle::BattleSystem& self) const;
    void Repaint();

    Engine::ListenerId _disableListener;
    // The ship whose skin changes repaint the building: the last one it joined, also once the
    // building has disconnected from it (it still stands on that ship).
    Engine::Ref<Core::Ship> _paintedBy;
    Engine::ListenerId _repaintListener;
};

}  // namespace Voral::TileSpecialization
