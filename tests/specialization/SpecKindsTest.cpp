/*
 * Checks what each kind of building does for its ship: the boosts of the tent and the armoury, the
 * vent's speed, the magnet's pull, the barracks' units, the tower's aim, the turret's gun and the
 * aircraft's flight. The upgrade tests work on loose rafts and share one table of expected values,
 * while the others join the raft to a vessel and let frames run. A player level has to be set
 * before the raft joins, because a joining building takes its level from the scene's progression.
 * Timed checks count frames at 60 a second.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/CountStats.h"
#include "game/core/MovementSystem.h"
#include "game/specialization/AircraftController.h"
#include "game/specialization/MagnetSpec.h"
#include "game/specialization/MedicineSpec.h"
#include "game/specialization/SpecWithStaticUnit.h"
#include "game/specialization/TowerSpec.h"
#include "game/specialization/UnitSpawnerSpec.h"
#include "game/specialization/VentSpec.h"
#include "game/specialization/WeaponarySpec.h"
#include "game/units/StaticUnit.h"
#include "tests/specialization/BuildingKit.h"

namespace Core = Voral::Core;
namespace Spec = Voral::TileSpecialization;
namespace Units = Voral::Units;
using Engine::GameObject;
using Engine::Vector3;
using Voral::Battle::BattleSystem;

namespace {

// The share of the base value that one upgrade step adds, handed to HandleUpgradeLevel along with
// the level.
constexpr float kMultiplier = 0.25f;

class BuildingKinds : public Tests::BuildingWorld {
protected:
    static Voral::Battle::CountStats& Stats(Core::Ship& ship) {
        return ship.GetSystem<Voral::Battle::CountStats>();
    }
    static Core::MovementSystem& Movement(Core::Ship& ship) { return ship.GetSystem<Core::MovementSystem>(); }
    static BattleSystem& Side(Core::Ship& ship) { return ship.GetSystem<BattleSystem>(); }
    // A swimmer loose in the sea at `position`.
    static Units::Unit& Swimmer(Vector3 position) {
        return *GameObject::Instantiate("Units/Swimmer", position).GetComponent<Units::Unit>();
    }
    // Frames until `done` holds; the seconds they took, or -1 after `limit` seconds.
    template <class Done>
    float SecondsUntil(Done done, float limit) {
        // The condition is tested before a frame runs, so one that already holds gives 0. A limit
        // of 15 allows 900 frames; if the condition first holds after the very last of them, the
        // answer is still -1.
        for (int frame = 0; frame < static_cast<int>(limit * 60.0f); ++frame) {
            if (done()) {
                return static_cast<float>(frame) / 60.0f;
            }
            Frames(1);
        }
        return -1.0f;
    }
};

// The one value each kind upgrades, read off its raft.
struct UpgradeCase {
    const char* raft;
    const char* value;
    // A plain function pointer, so that one table can hold getters of different building classes.
    // The function finds its building on the raft and throws when the raft is of another kind.
    float (*read)(const Core::Raft&);
    float base;
    std::array<float, 4> atLevels;  // 1, 2, 3, 5
};

// The gun is a unit of its own, reached through its building. A missing one throws, which fails
// the test with a message instead of a crash on a null pointer.
Units::StaticUnit& Gun(const Core::Raft& raft) {
    Units::StaticUnit* gun = Tests::BuildingOf<Spec::SpecWithStaticUnit>(raft).StaticInf();
    if (gun == nullptr) {
        throw std::logic_error("The turret building has no gun");
    }
    return *gun;
}

float HealthBoost(const Core::Raft& raft) {
    return Tests::BuildingOf<Spec::MedicineSpec>(raft).RaftHealthBoost();
}
float DamageBoost(const Core::Raft& raft) {
    return Tests::BuildingOf<Spec::WeaponarySpec>(raft).RaftDamageBoost();
}
float SpeedFactor(const Core::Raft& raft) {
    return Tests::BuildingOf<Spec::VentSpec>(raft).SpeedIncreaceFactor();
}
float DragSpeed(const Core::Raft& raft) {
    return Tests::BuildingOf<Spec::MagnetSpec>(raft).DragSpeed();
}
float MaxUnits(const Core::Raft& raft) {
    // The count is a whole number; it becomes a float only to fit the table's common signature.
    return static_cast<float>(Tests::BuildingOf<Spec::UnitSpawnerSpec>(raft).MaxUnitsCount());
}
float GunHealty(const Core::Raft& raft) {
    return Gun(raft).HealtyScore;
}
float GunDamage(const Core::Raft& raft) {
    return Gun(raft).DamageScore;
}

// The steps count from level 1, but level 1 itself already earns one: levels 1 and 2 give × 1.25,
// level 3 gives × 1.5 and level 5 gives × 2. So the health boost goes 0.1, 0.125, 0.15, 0.2. Units
// are whole, and the barracks' 2 × 1.25 = 2.5 becomes 3. The turret building has two rows because
// one upgrade raises both its gun's health and its damage.
const UpgradeCase kUpgrades[] = {
    {"Rafts/Medicine", "health boost", &HealthBoost, 0.1f, {0.125f, 0.125f, 0.15f, 0.2f}},
    {"Rafts/Weaponary", "damage boost", &DamageBoost, 0.1f, {0.125f, 0.125f, 0.15f, 0.2f}},
    {"Rafts/Vent", "speed factor", &SpeedFactor, 1.0f, {1.25f, 1.25f, 1.5f, 2.0f}},
    {"Rafts/Magnet", "drag speed", &DragSpeed, 1.0f, {1.25f, 1.25f, 1.5f, 2.0f}},
    {"Rafts/Barracks", "units at most", &MaxUnits, 2.0f, {3.0f, 3.0f, 3.0f, 4.0f}},
    {"Rafts/TurretBuilding", "gun health", &GunHealty, 15.0f, {18.75f, 18.75f, 22.5f, 30.0f}},
    {"Rafts/TurretBuilding", "gun damage", &GunDamage, 4.0f, {5.0f, 5.0f, 6.0f, 8.0f}},
};

TEST_F(BuildingKinds, AnUpgradeRaisesTheBaseByAQuarterPerLevelAboveOneAndAResetRestoresIt) {
    constexpr std::array<int, 4> kLevels{1, 2, 3, 5};
    for (const UpgradeCase& kind : kUpgrades) {
        for (std::size_t i = 0; i < kLevels.size(); ++i) {
            SCOPED_TRACE(std::string(kind.raft) + " " + kind.value + " at level " +
                         std::to_string(kLevels[i]));
            // A new raft for each level, so that a value spoiled by one upgrade or reset cannot
            // carry over into the next check.
            const Core::Raft& raft = LooseRaft(kind.raft);
            auto& building = Building<Spec::SpecBehaviour>(raft);
            EXPECT_FLOAT_EQ(kind.read(raft), kind.base);
            building.HandleUpgradeLevel(kLevels[i], kMultiplier);
            EXPECT_FLOAT_EQ(kind.read(raft), kind.atLevels[i]);
            building.ReturnToDefaultStats();
            EXPECT_FLOAT_EQ(kind.read(raft), kind.base);
        }
    }
}

TEST_F(BuildingKinds, ResettingABuildingThatWasNeverUpgradedKeepsItsBaseValues) {
    for (const UpgradeCase& kind : kUpgrades) {
        SCOPED_TRACE(std::string(kind.raft) + " " + kind.value);
        const Core::Raft& raft = LooseRaft(kind.raft);
        // No upgrade has run, so a reset that counted on one to record the base would show up here
        // as a wrong value.
        Tests::BuildingOf<Spec::SpecBehaviour>(raft).ReturnToDefaultStats();
        EXPECT_FLOAT_EQ(kind.read(raft), kind.base);
    }
}

TEST_F(BuildingKinds, TwoUpgradesInARowMultiplyAndTheMagnetsAddUp) {
    const Core::Raft& medicine = LooseRaft("Rafts/Medicine");
    const Core::Raft& magnet = LooseRaft("Rafts/Magnet");
    for (const Core::Raft* raft : {&medicine, &magnet}) {
        for (int i = 0; i < 2; ++i) {
            // Level 3 is two steps, half as much again. The tent's second upgrade starts from the
            // raised value, 0.1 × 1.5 × 1.5 = 0.225, whereas the magnet adds half of its base each
            // time, 1 + 0.5 + 0.5 = 2.
            Tests::BuildingOf<Spec::SpecBehaviour>(*raft).HandleUpgradeLevel(3, kMultiplier);
        }
    }
    EXPECT_FLOAT_EQ(Building<Spec::MedicineSpec>(medicine).RaftHealthBoost(), 0.225f);
    EXPECT_FLOAT_EQ(Building<Spec::MagnetSpec>(magnet).DragSpeed(), 2.0f);
}

TEST_F(BuildingKinds, AnUpgradedTowerOnlyComplains) {
    Engine::LogCapture log;
    const Core::Raft& raft = LooseRaft("Rafts/Tower");
    Building<Spec::TowerSpec>(raft).HandleUpgradeLevel(5, kMultiplier);
    // The tower has no value to raise: the call leaves one message in the log, and the angle stays
    // at 90.
    EXPECT_EQ(log.Count("!!!!"), 1);
    EXPECT_FLOAT_EQ(Building<Spec::TowerSpec>(raft).angle, 90.0f);
}

struct BoostCase {
    const char* raft;
    bool upgradeFirst;
    float healtyMod;
    float damageMod;
};

// The ship takes the boost as it stands at the moment of joining. An upgrade to level 3 before
// that gives 1 + 0.1 × 1.5 = 1.15; the same upgrade afterwards changes the building but leaves the
// ship at 1.1.
TEST_F(BuildingKinds, TheTentAndTheArmouryRaiseTheShipsModifiersByTheirBoostWhenTheyJoin) {
    for (const BoostCase& boost :
         {BoostCase{"Rafts/Medicine", false, 1.1f, 1.0f}, BoostCase{"Rafts/Medicine", true, 1.15f, 1.0f},
          BoostCase{"Rafts/Weaponary", false, 1.0f, 1.1f}, BoostCase{"Rafts/Weaponary", true, 1.0f, 1.15f}}) {
        SCOPED_TRACE(std::string(boost.raft) + (boost.upgradeFirst ? " upgraded to level 3 first" : ""));
        Core::Ship& player = Vessel("Player", Vector3(0.0f, 0.0f, -20.0f));
        Core::Raft& raft = LooseRaft(boost.raft);
        auto& building = Building<Spec::SpecBehaviour>(raft);
        if (boost.upgradeFirst) {
            building.HandleUpgradeLevel(3, kMultiplier);
        }
        Join(player, raft);
        if (!boost.upgradeFirst) {
            building.HandleUpgradeLevel(3, kMultiplier);
        }
        EXPECT_FLOAT_EQ(Stats(player).HealtyMod(), boost.healtyMod);
        EXPECT_FLOAT_EQ(Stats(player).DamageMod(), boost.damageMod);
        // Zero seconds run no frame, so the modifiers are read straight after the ship is
        // disabled.
        Beat(player, 0.0f);
        EXPECT_FLOAT_EQ(Stats(player).HealtyMod(), boost.healtyMod) << "the boost stays with the ship";
        // The ship is removed before the next case, which puts its own player at the same spot.
        Engine::Object::Destroy(&player.GetGameObject());
        Frames(1);
    }
}

TEST_F(BuildingKinds, TheVentAddsItsFactorAtThePlayersLevelToTheShipsSpeedAndTurnsItsFanToTheSteering) {
    // Has to come before the join: the vent then connects with 1 × 1.5 = 1.5, and the ship makes 5
    // + 1.5 = 6.5.
    SetPlayerLevel("Vent", 3);
    Core::Ship& player = Vessel("Player");
    Core::Raft& raft = Join(player, "Rafts/Vent");
    auto& vent = Building<Spec::VentSpec>(raft);
    EXPECT_FLOAT_EQ(vent.SpeedIncreaceFactor(), 1.5f);
    EXPECT_FLOAT_EQ(Movement(player).Speed(), 6.5f);

    // Two directions at right angles, so a fan that merely happens to face the first one fails on
    // the second.
    for (const Vector3 steering : {Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f)}) {
        Movement(player).SetDirection(steering);
        Steps(2);
        const Vector3 fan = vent._rotator->Forward();
        EXPECT_NEAR(fan.x, steering.x, 1e-4f);
        EXPECT_NEAR(fan.z, steering.z, 1e-4f);
    }
    Beat(player, 0.0f);
    // Disconnecting takes the bonus off the ship and also puts the vent's own factor back to its
    // base of 1.
    EXPECT_FLOAT_EQ(Movement(player).Speed(), 5.0f);
    EXPECT_FLOAT_EQ(vent.SpeedIncreaceFactor(), 1.0f);
}

TEST_F(BuildingKinds, AMutedVentTakesItsBonusOffTheShipOnceUntilItIsUnmuted) {
    Core::Ship& player = Vessel("Player");
    auto& vent = Building<Spec::VentSpec>(Join(player, "Rafts/Vent"));

    vent.SetFunctionalMuted(true);
    // The second mute must find the bonus already gone; taken off twice, 1.25 each time, the speed
    // would be 3.75.
    vent.SetFunctionalMuted(true);
    EXPECT_FLOAT_EQ(Movement(player).Speed(), 5.0f);
    // An upgrade while muted changes the factor but not the ship. The bonus that comes back on
    // unmuting is the new one, and the second unmute must not add it again.
    vent.HandleUpgradeLevel(3, kMultiplier);
    EXPECT_FLOAT_EQ(Movement(player).Speed(), 5.0f);
    vent.SetFunctionalMuted(false);
    vent.SetFunctionalMuted(false);
    EXPECT_FLOAT_EQ(Movement(player).Speed(), 5.0f + vent.SpeedIncreaceFactor());

    // Beaten while muted, the ship has no bonus left to lose, so disconnecting must leave the
    // speed at 5.
    vent.SetFunctionalMuted(true);
    Beat(player, 0.0f);
    EXPECT_FLOAT_EQ(Movement(player).Speed(), 5.0f);
}

// The vent forgets the ship's movement when it disconnects; a reset after that must not need it.
TEST_F(BuildingKinds, AVentOffItsShipsMovementResetsItsFactorAndTheShipStillSinks) {
    Core::Ship& player = Vessel("Player");
    auto& vent = Building<Spec::VentSpec>(Join(player, "Rafts/Vent"));
    vent.HandleUpgradeLevel(5, kMultiplier);
    Beat(player);
    ASSERT_TRUE(Revive(player));
    // The vent is off the ship by now, yet upgraded again, so the second beating has a raised
    // factor to reset without any movement to correct.
    vent.HandleUpgradeLevel(5, kMultiplier);
    int disabled = 0;
    // Added after the first beating, so only the second is counted.
    player.OnShipDisable.Add([&] { ++disabled; });

    Beat(player);

    EXPECT_EQ(disabled, 1);
    EXPECT_LT(player.WorldPosition().y, -2.0f);
    EXPECT_FLOAT_EQ(vent.SpeedIncreaceFactor(), 1.0f);
    EXPECT_FLOAT_EQ(Movement(player).Speed(), 5.0f);
}

TEST_F(BuildingKinds, AShipBuiltWithAVentThatNeverJoinedSinksWhenBeaten) {
    // Made without Vessel, which would run a frame: the vent has to hang under the ship before its
    // first frame to be counted among its rafts without ever going through a join.
    Core::Ship& enemy = *GameObject::Instantiate("Vessels/Enemy").GetComponent<Core::Ship>();
    LooseRaft("Rafts/Vent", Vector3(2.0f, 0.0f, 0.0f)).GetTransform().SetParent(&enemy.GetTransform());
    Frames(1);
    ASSERT_EQ(enemy.Rafts.size(), 2u);
    int disabled = 0;
    enemy.OnShipDisable.Add([&] { ++disabled; });

    Beat(enemy);

    // The vent was never given a ship's movement, and the ship must still get through being
    // disabled and go down.
    EXPECT_EQ(disabled, 1);
    EXPECT_LT(enemy.WorldPosition().y, -2.0f);
}

struct PullCase {
    int playerLevel;  // 0: a magnet of no building type, never upgraded
    float dragSpeed;
    // From the swimmer's appearance until it is aboard, give or take 0.1.
    float seconds;
};

// The swimmer is found by the search half a second after it appears, drawn up to the pull centre
// over the magnet, 10.05 units away, and taken aboard by the first search after it arrived.
TEST_F(BuildingKinds, TheMagnetBoardsASwimmerTenUnitsAwayInAboutTenAndAHalfSecondsAtItsBaseSpeed) {
    // At level 3 the swimmer is found at 0.5 s and needs 10.05 / 1.5 = 6.7 s, so it arrives at
    // about 7.2 and is boarded at the next half second, 7.5. The cases must stay in rising order
    // of level, because SetPlayerLevel cannot lower what an earlier one reached.
    for (const PullCase& pull :
         {PullCase{0, 1.0f, 10.5f}, PullCase{1, 1.25f, 8.5f}, PullCase{3, 1.5f, 7.5f}}) {
        SCOPED_TRACE(pull.playerLevel);
        SetPlayerLevel("Magnet", pull.playerLevel);
        // Ships of earlier cases stay in the scene, so the cases are set apart: z = 0, 30 and 90.
        Core::Ship& player =
            Vessel("Player", Vector3(0.0f, 0.0f, 30.0f * static_cast<float>(pull.playerLevel)));
        Core::Raft& raft = LooseRaft("Rafts/Magnet");
        auto& magnet = Building<Spec::MagnetSpec>(raft);
        if (pull.playerLevel == 0) {
            // Cleared before the join, so the magnet finds no building type to look up a level for
            // and keeps its base speed of 1.
            magnet._buildingReference = nullptr;
        }
        Join(player, raft);
        EXPECT_FLOAT_EQ(magnet.DragSpeed(), pull.dragSpeed);
        const std::size_t crew = Crew(player).Units.size();
        Units::Unit& swimmer = Swimmer(raft.WorldPosition() + Vector3(10.0f, 0.0f, 0.0f));

        EXPECT_NEAR(SecondsUntil([&] { return swimmer.IsInit(); }, 15.0f), pull.seconds, 0.1f);
        EXPECT_EQ(Crew(player).Units.size(), crew + 1);
    }
}

TEST_F(BuildingKinds, TheMagnetLeavesAloneWhatIsNoSwimmer) {
    Core::Ship& player = Vessel("Player");
    Core::Raft& raft = Join(player, "Rafts/Magnet");
    // One of the crew in the water with its contact volume on, as a soldier thrown overboard lands,
    // and the gun of a turret building drifting loose.
    Units::Unit& overboard = *Crew(player).Units.front();
    overboard.Enable = false;
    overboard.GetTransform().SetParent(nullptr);
    overboard.GetTransform().SetPosition(raft.WorldPosition() + Vector3(4.0f, 0.0f, 0.0f));
    overboard.SetCollider(true);
    Core::Raft& turret = LooseRaft("Rafts/TurretBuilding", raft.WorldPosition() + Vector3(0.0f, 0.0f, 5.0f));
    Units::StaticUnit& gun = Gun(turret);
    // Positions, crew and health are noted only after the set-up, so any later difference is the
    // magnet's doing.
    const Vector3 overboardAt = overboard.WorldPosition();
    const Vector3 gunAt = gun.WorldPosition();
    const std::size_t crew = Crew(player).Units.size();
    const float healty = Stats(player).HealtyRawData;

    // Time enough for many searches, which come about half a second apart; the exact comparisons
    // below fail on the slightest pull.
    Seconds(6.0f);

    EXPECT_EQ(overboard.WorldPosition(), overboardAt);
    EXPECT_EQ(gun.WorldPosition(), gunAt);
    EXPECT_EQ(Crew(player).Units.size(), crew);
    EXPECT_FLOAT_EQ(Stats(player).HealtyRawData, healty);
}

TEST_F(BuildingKinds, TheBarracksSendsAUnitEveryTenSecondsUpToThreeAtLevelOne) {
    SetPlayerLevel("Barracks", 1);
    Core::Ship& player = Vessel("Player");
    auto& barracks = Building<Spec::UnitSpawnerSpec>(Join(player, "Rafts/Barracks"));
    EXPECT_EQ(barracks.MaxUnitsCount(), 3);
    const std::size_t crew = Crew(player).Units.size();

    // Half a second's shift puts the checks between two spawns, at 0.5, 10.5, 20.5, 30.5 and 40.5
    // s, where a frame more or less does not matter. The last check finds 3 again because the
    // limit is reached.
    Seconds(0.5f);
    for (std::size_t made : {0u, 1u, 2u, 3u, 3u}) {
        SCOPED_TRACE(made);
        EXPECT_EQ(barracks.UnitsISpawn().size(), made);
        EXPECT_EQ(Crew(player).Units.size(), crew + made);
        Seconds(10.0f);
    }
    // A unit at zero health leaves the barracks' list at once, which frees a place for the next
    // spawn.
    barracks.UnitsISpawn().front()->SetHealty(0.0f);
    EXPECT_EQ(barracks.UnitsISpawn().size(), 2u);
    Seconds(10.0f);
    EXPECT_EQ(barracks.UnitsISpawn().size(), 3u);
}

TEST_F(BuildingKinds, TheTowerAimsAtTheEnemyWhileItsShipFightsAndStowsItsGunAfterwards) {
    Core::Ship& player = Vessel("Player");
    const auto& tower = Building<Spec::TowerSpec>(Join(player, "Rafts/Tower"));
    EXPECT_FALSE(tower._turret->GetGameObject().ActiveSelf());

    for (const Vector3 at : {Vector3(-6.0f, 0.0f, 8.0f), Vector3(9.0f, 0.0f, -12.0f)}) {
        Core::Ship& enemy = Vessel("Enemy", at);
        Side(player).StartBattle(Side(enemy));
        EXPECT_TRUE(tower._turret->GetGameObject().ActiveSelf());
        // The aim expected is the direction from the player's ship at the origin to the enemy:
        // (-6, 8) gives (-0.6, 0.8), and (9, -12) gives (0.6, -0.8).
        const Vector3 aim = glm::normalize(at);
        EXPECT_NEAR(tower._turret->Forward().x, aim.x, 1e-4f);
        EXPECT_NEAR(tower._turret->Forward().z, aim.z, 1e-4f);
        Side(player).EndBattle(Side(enemy));
        EXPECT_FALSE(tower._turret->GetGameObject().ActiveSelf());
    }
}

TEST_F(BuildingKinds, TheTurretsGunJoinsTheFirstShipItsRaftIsBoltedOntoAndNoOther) {
    Core::Ship& player = Vessel("Player");
    Core::Raft& raft = LooseRaft("Rafts/TurretBuilding");
    Units::StaticUnit& gun = Gun(raft);
    const float healty = Stats(player).HealtyRawData;
    const std::size_t crew = Crew(player).Units.size();

    Join(player, raft);

    EXPECT_TRUE(gun.IsInit());
    EXPECT_EQ(Crew(player).Units.size(), crew + 1);
    // The gun brings its base health of 15 into the ship's raw total, as a crew member does.
    EXPECT_FLOAT_EQ(Stats(player).HealtyRawData, healty + 15.0f);

    Core::Ship& other = Vessel("Enemy", Vector3(0.0f, 0.0f, 20.0f));
    // The raft is moved without OnRaftDisconnect, so the building still holds its first ship, and
    // joining the second must not move the gun or count it again.
    raft.Inactivate(true);
    raft.GetTransform().SetParent(nullptr);
    Join(other, raft);
    EXPECT_EQ(Crew(player).Units.size(), crew + 1);
    EXPECT_EQ(Building<Spec::SpecWithStaticUnit>(raft).ConnectedShip(), &player);
}

// The tile is shown larger while it pops in, just when the gun leaves it for the ship.
TEST_F(BuildingKinds, TheTurretsGunStaysOnItsTileAtItsOwnSizeAfterThePop) {
    Core::Ship& player = Vessel("Player");
    Core::Raft& raft = Join(player, "Rafts/TurretBuilding");
    const Units::StaticUnit& gun = Gun(raft);
    // Long enough for the pop to end, so that the tile is back at its own size when it is
    // measured.
    Seconds(0.5f);

    EXPECT_EQ(raft.GetTransform().LocalScale(), Vector3(1.0f));
    // The world scale is what counts: a gun that took over the enlarged tile's scale on leaving it
    // would end up at another size.
    EXPECT_NEAR(glm::length(gun.GetTransform().LossyScale() - Vector3(1.0f)), 0.0f, 1e-5f);
    // The gun's place is 0.08 above the tile's origin, measured in the tile's own space.
    EXPECT_NEAR(glm::length(gun.WorldPosition() - raft.GetTransform().TransformPoint({0.0f, 0.08f, 0.0f})),
                0.0f, 1e-4f);
}

// Two battles at once: the buildings rest, or aim, until the last one is over, and only once.
TEST_F(BuildingKinds, OverlappingBattlesLeaveTheBuildingsAsTheyWereWhenTheLastEnds) {
    Core::Ship& player = Vessel("Player");
    auto& magnet = Building<Spec::MagnetSpec>(Join(player, "Rafts/Magnet"));
    auto& barracks = Building<Spec::UnitSpawnerSpec>(Join(player, "Rafts/Barracks"));
    const auto& tower = Building<Spec::TowerSpec>(Join(player, "Rafts/Tower"));
    Core::Ship& first = Vessel("Enemy", Vector3(-30.0f, 0.0f, 30.0f));
    Core::Ship& second = Vessel("Enemy", Vector3(30.0f, 0.0f, 30.0f));

    Side(player).StartBattle(Side(first));
    Side(player).StartBattle(Side(second));
    EXPECT_TRUE(magnet.FunctionalMuted());
    // The first battle to end must not wake the buildings; they rest as long as any battle of
    // their ship goes on.
    Side(player).EndBattle(Side(first));
    EXPECT_TRUE(magnet.FunctionalMuted()) << "still fighting the second";
    EXPECT_TRUE(tower._turret->GetGameObject().ActiveSelf()) << "still fighting the second";
    Side(player).EndBattle(Side(second));
    EXPECT_FALSE(magnet.FunctionalMuted());
    EXPECT_FALSE(tower._turret->GetGameObject().ActiveSelf());

    // No frame runs between the first StartBattle and the last EndBattle, so the barracks' ten
    // seconds are counted from about here: none at 9.5, one at 10.5 and two at 20.5.
    Seconds(9.5f);
    EXPECT_TRUE(barracks.UnitsISpawn().empty());
    Seconds(1.0f);
    EXPECT_EQ(barracks.UnitsISpawn().size(), 1u);
    Seconds(10.0f);
    EXPECT_EQ(barracks.UnitsISpawn().size(), 2u) << "one unit per respawn time, not two";
}

TEST_F(BuildingKinds, TheAircraftRestsThenFliesToAPointNearItsBuildingAndInAFightFacesTheEnemy) {
    const Core::Raft& raft = LooseRaft("Rafts/Aircraft");
    auto* controller = raft.GetComponentInChildren<Spec::AircraftController>();
    ASSERT_TRUE(controller != nullptr && controller->Aircraft);
    auto& aircraft = *controller;
    Engine::Transform& plane = *aircraft.Aircraft;
    EXPECT_FLOAT_EQ(aircraft.time, 2.0f);
    EXPECT_FLOAT_EQ(aircraft.Range, 3.0f);
    EXPECT_FLOAT_EQ(aircraft.speed, 2.0f);

    // The rest lasts 2 seconds, so the plane is still at home at 1.9 and on its way at 2.1.
    Seconds(1.9f);
    EXPECT_FALSE(aircraft.run);
    EXPECT_EQ(plane.LocalPosition(), Vector3(0.0f));
    Seconds(0.2f);
    ASSERT_TRUE(aircraft.run);
    EXPECT_TRUE(aircraft.anim->GetBool("Run"));
    // Noted before the flight, since the landing is checked against it. The point lies in a square
    // of 3 units each way around the building, at the building's height.
    const Vector3 target = aircraft.Target->LocalPosition();
    EXPECT_LE(std::abs(target.x), 3.0f);
    EXPECT_LE(std::abs(target.z), 3.0f);
    EXPECT_EQ(target.y, 0.0f);

    // The farthest corner is 3 × √2 ≈ 4.24 units away, about 2.1 s at speed 2, so the limit of 5
    // leaves room for any target.
    const float flight = SecondsUntil([&] { return !aircraft.run; }, 5.0f);
    EXPECT_NEAR(flight, glm::length(target) / aircraft.speed, 0.1f);
    EXPECT_EQ(plane.LocalPosition(), target);
    EXPECT_FALSE(aircraft.anim->GetBool("Run"));

    aircraft.SetFight(true);
    // Enemy is a point in world space, set ten units off along -z, so after one frame the plane
    // has to face z = -1 with its bullets showing.
    aircraft.Enemy = plane.Position() + Vector3(0.0f, 0.0f, -10.0f);
    Frames(1);
    EXPECT_TRUE(aircraft.Bullets->ActiveSelf());
    EXPECT_NEAR(plane.Forward().z, -1.0f, 1e-4f);
}

}  // namespace
