/*
 * Checks what buildings of different kinds share: how they hook onto a ship's specialization
 * system, wear its colours, mute themselves, and behave once they have left the ship or been
 * destroyed. A typical test joins rafts to a vessel, drives the ship through StartBattle,
 * EndBattle, Beat and Revive, then reads the result off the building or the ship's systems. The
 * ship's system keeps its entries for buildings that are disconnected or gone, so several tests
 * first make sure of the broken link and then start a battle to see that the building stays out of
 * it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/balance/GSViewer.h"
#include "game/balance/unlockables/UnlockableBuilding.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/CountStats.h"
#include "game/core/GameState.h"
#include "game/core/MovementSystem.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinSystem.h"
#include "game/specialization/MagnetSpec.h"
#include "game/specialization/MedicineSpec.h"
#include "game/specialization/SpecializationSystem.h"
#include "game/specialization/TowerSpec.h"
#include "game/specialization/UnitSpawnerSpec.h"
#include "game/specialization/WeaponarySpec.h"
#include "tests/specialization/BuildingKit.h"

namespace Core = Voral::Core;
namespace Spec = Voral::TileSpecialization;
using Engine::GameObject;
using Engine::Vector3;
using Voral::Battle::BattleSystem;

namespace {

class Buildings : public Tests::BuildingWorld {
protected:
    static Spec::SpecializationSystem& Specializations(Core::Ship& ship) {
        return ship.GetSystem<Spec::SpecializationSystem>();
    }
    static Voral::Battle::CountStats& Stats(Core::Ship& ship) {
        return ship.GetSystem<Voral::Battle::CountStats>();
    }
    static BattleSystem& Side(Core::Ship& ship) { return ship.GetSystem<BattleSystem>(); }
    // Fresh hands aboard, as a revival brings them.
    static void Board(Core::Ship& ship, int count) {
        // The hands join at the ship's front raft, so the ship needs at least one; front() on an
        // empty list is undefined.
        for (int hand = 0; hand < count; ++hand) {
            GameObject::Instantiate("Units/Infantry")
                .GetComponent<Voral::Units::Unit>()
                ->TryConnectTo(Crew(ship), *ship.Rafts.front(), true);
        }
    }
    // The material the building's trim wears.
    static std::shared_ptr<Engine::Material> Trim(const Spec::SpecBehaviour& building) {
        return building._materialPointers.front().Renderer->SharedMaterial();
    }
};

TEST_F(Buildings, EveryBuildingRaftIsTheRaftOfTheBuildingTypeItNames) {
    for (const char* raftTemplate :
         {"Rafts/Medicine", "Rafts/Weaponary", "Rafts/Vent", "Rafts/Magnet", "Rafts/Barracks",
          "Rafts/TurretBuilding", "Rafts/Tower", "Rafts/Aircraft"}) {
        SCOPED_TRACE(raftTemplate);
        const auto& building = Building<Spec::SpecBehaviour>(LooseRaft(raftTemplate));
        ASSERT_NE(building.BuildingReference(), nullptr);
        // The link has to close: the building type found through the raft must name the same
        // template the raft was made from.
        EXPECT_EQ(building.BuildingReference()->RaftTemplate, raftTemplate);
        EXPECT_FLOAT_EQ(building.UpgradeMultiplier, 0.25f);
    }
}

TEST_F(Buildings, ARaftWithTwoBuildingsRegistersAndConnectsBoth) {
    Core::Ship& player = Vessel("Player");
    Core::Raft& raft = LooseRaft("Rafts/Medicine");
    // Added before the raft joins, so that one connection has to reach two buildings on the same
    // raft.
    raft.GetGameObject().AddComponent<Spec::WeaponarySpec>();

    Join(player, raft);

    EXPECT_EQ(Building<Spec::MedicineSpec>(raft).ConnectedShip(), &player);
    EXPECT_EQ(Building<Spec::WeaponarySpec>(raft).ConnectedShip(), &player);
    // Battles holds an entry per building, not per raft. Each modifier starts at 1 and gains its
    // own building's base boost of 0.1.
    EXPECT_EQ(Specializations(player).Battles.size(), 2u);
    EXPECT_FLOAT_EQ(Stats(player).HealtyMod(), 1.1f);
    EXPECT_FLOAT_EQ(Stats(player).DamageMod(), 1.1f);
}

TEST_F(Buildings, ABuildingWearsItsShipsColourAndFollowsItWhenTheShipIsRepainted) {
    Core::Ship& player = Vessel("Player");
    const auto& building = Building<Spec::MedicineSpec>(Join(player, "Rafts/Medicine"));
    auto& skin = Voral::Skins::ShipSkin::GetSkin(player);
    EXPECT_EQ(Trim(building), skin.RaftMaterial);

    skin.Wear(Engine::Material::Create("Blue", Engine::Color::Blue()), nullptr);

    // `skin` is a reference, so RaftMaterial is read anew here and is the blue one; the trim must
    // share that very material, not just its colour.
    EXPECT_EQ(Trim(building), skin.RaftMaterial);
    EXPECT_EQ(Trim(building)->GetColor(), Engine::Color::Blue());
}

TEST_F(Buildings, OutsideARunningStageABuildingRestsAndOnlyAnAssignedMuteIsAnnounced) {
    auto& viewer = GameObject::Create("GameState").AddComponent<Voral::Balance::GSViewer>();
    Core::Raft& raft = LooseRaft("Rafts/Magnet");
    auto& magnet = Building<Spec::MagnetSpec>(raft);
    std::vector<bool> announced;
    magnet.OnFunctionalMutedStateChange.Add([&](bool muted) { announced.push_back(muted); });
    Frames(1);
    EXPECT_EQ(viewer.ActiveState(), Core::GameState::MainMenu);
    EXPECT_TRUE(magnet.FunctionalMuted());

    struct Case {
        Core::GameState state;
        bool muted;
    };
    // InGame comes twice, so the magnet has to wake again after a passed stage as well as rest on
    // the way out of play.
    for (const Case& change : {Case{Core::GameState::InGame, false}, Case{Core::GameState::StagePassed, true},
                               Case{Core::GameState::InGame, false}, Case{Core::GameState::Paused, true}}) {
        viewer.ChangeState(change.state);
        EXPECT_EQ(magnet.FunctionalMuted(), change.muted) << static_cast<int>(change.state);
    }
    // The four changes altered what FunctionalMuted returns without a single event; a listener
    // that needs the stage's state has to ask for it.
    EXPECT_TRUE(announced.empty());

    magnet.SetFunctionalMuted(false);
    EXPECT_EQ(announced, std::vector<bool>{false});
}

// A beaten ship's buildings are disconnected, but its specialization system
// still holds them.
TEST_F(Buildings, ABuildingThatLeftItsShipIgnoresThatShipsBattles) {
    Core::Ship& player = Vessel("Player");
    Core::Ship& enemy = Vessel("Enemy", Vector3(0.0f, 0.0f, 12.0f));
    auto& tower = Building<Spec::TowerSpec>(Join(player, "Rafts/Tower"));
    auto& magnet = Building<Spec::MagnetSpec>(Join(player, "Rafts/Magnet"));
    Beat(player);
    ASSERT_TRUE(Revive(player));
    Board(player, 2);
    ASSERT_EQ(tower.ConnectedShip(), nullptr);
    // Both entries must still be there, or the battle below would reach no building and the two
    // checks would prove nothing.
    ASSERT_EQ(Specializations(player).Battles.size(), 2u);

    Side(player).StartBattle(Side(enemy));

    EXPECT_FALSE(tower._turret->GetGameObject().ActiveSelf());
    EXPECT_FALSE(magnet.FunctionalMuted());
}

// A raft set adrift from a ship that still sails, and bolted onto another one.
TEST_F(Buildings, ABuildingOnAnotherShipNowIgnoresTheBattlesOfTheOneItLeft) {
    Core::Ship& player = Vessel("Player");
    Core::Ship& enemy = Vessel("Enemy", Vector3(0.0f, 0.0f, 12.0f));
    Core::Ship& third = Vessel("Enemy", Vector3(0.0f, 0.0f, -12.0f));
    Core::Raft& raft = Join(player, "Rafts/Tower");
    auto& tower = Building<Spec::TowerSpec>(raft);
    // The link is cut by hand while the player's ship still sails. Without this call the tower
    // would keep its first ship, as the turret test in SpecKindsTest.cpp shows for its own
    // building.
    tower.OnRaftDisconnect();
    raft.Inactivate(true);
    raft.GetTransform().SetParent(nullptr);
    Join(enemy, raft);
    ASSERT_EQ(tower.ConnectedShip(), &enemy);

    Side(player).StartBattle(Side(third));
    // The tower's new ship has no part in this battle, so its gun stays stowed although its old
    // ship fights.
    EXPECT_FALSE(tower._turret->GetGameObject().ActiveSelf());

    // Now the ship that carries the tower is in the fight, which shows that the tower still
    // answers battles.
    Side(player).StartBattle(Side(enemy));
    EXPECT_TRUE(tower._turret->GetGameObject().ActiveSelf());
}

TEST_F(Buildings, ABuildingThatIsGoneIsLeftOutOfItsShipsNotices) {
    Core::Ship& player = Vessel("Player");
    Core::Ship& enemy = Vessel("Enemy", Vector3(0.0f, 0.0f, 12.0f));
    Core::Raft& raft = Join(player, "Rafts/Barracks");
    Engine::Object::Destroy(&raft.GetGameObject());
    // A frame passes before the battle, so that the raft is gone by the time the notices go out.
    Frames(1);

    Side(player).StartBattle(Side(enemy));
    Side(player).EndBattle(Side(enemy));

    // The entry is not removed from the list but tests false, so code that walks Battles has to
    // check an entry before using it.
    EXPECT_FALSE(Specializations(player).Battles.front());
}

TEST_F(Buildings, AShipWithEveryBuildingIsBeatenRevivedAndBeatenAgainCleanly) {
    Core::Ship& player = Vessel("Player");
    Core::Ship& enemy = Vessel("Enemy", Vector3(0.0f, 0.0f, 14.0f));
    std::vector<Spec::SpecBehaviour*> buildings;
    for (const char* raft : {"Rafts/Medicine", "Rafts/Weaponary", "Rafts/Vent", "Rafts/Magnet",
                             "Rafts/Barracks", "Rafts/TurretBuilding", "Rafts/Tower", "Rafts/Aircraft"}) {
        for (Spec::SpecBehaviour* building :
             Join(player, raft).GetGameObject().GetComponents<Spec::SpecBehaviour>()) {
            buildings.push_back(building);
        }
    }
    auto& movement = player.GetSystem<Core::MovementSystem>();
    // The base speed of 5 plus the vent's factor at level 1, 1 × 1.25.
    EXPECT_FLOAT_EQ(movement.Speed(), 6.25f) << "the vent at the fresh player's level";
    Seconds(1.0f);

    // The second round beats a ship whose buildings are already disconnected, so nothing may be
    // taken off it twice.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int disabled = 0;
        const Engine::ListenerId counting = player.OnShipDisable.Add([&] { ++disabled; });
        Side(player).StartBattle(Side(enemy));
        Side(player).EndBattle(Side(enemy));
        Beat(player);
        EXPECT_EQ(disabled, 1);
        EXPECT_LT(player.WorldPosition().y, -2.0f);
        EXPECT_FLOAT_EQ(movement.Speed(), 5.0f);
        for (const Spec::SpecBehaviour* building : buildings) {
            EXPECT_EQ(building->ConnectedShip(), nullptr);
        }
        // The listener refers to `disabled`, which ends with this round; left in place, it would
        // write to a dead variable in the next.
        player.OnShipDisable.Remove(counting);
        ASSERT_TRUE(Revive(player));
        Board(player, 2);
        // Twelve seconds outlast the barracks' ten-second respawn time, so its timer gets a chance
        // to fire while it is off the ship.
        Seconds(12.0f);
    }
    // Two beatings and revivals neither remove the boosts nor add them again: 1 + 0.1, not 1.2 or
    // 1.3.
    EXPECT_FLOAT_EQ(Stats(player).HealtyMod(), 1.1f);
    EXPECT_FLOAT_EQ(Stats(player).DamageMod(), 1.1f);
}

}  // namespace
