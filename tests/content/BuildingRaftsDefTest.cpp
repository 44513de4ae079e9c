/*
 * Reads data/rafts.json through BuildingRaftsDef twice: once as the game ships it, once with
 * values broken on purpose. A LogCapture is set up before each Read and picks up the errors, since
 * Read is handed no log and its result is not looked at. The first test pins the authored numbers
 * and expects no error; the second expects an error per broken member and the default in its
 * place.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/DataFile.h"
#include "content/rafts/BuildingRaftsDef.h"
#include "engine/log/LogCapture.h"

using Tilefleet::Content::BuildingRaftsDef;

namespace {

TEST(BuildingRaftsDef, TheGamesDataReadsCleanlyWithTheNumbersOfEachBuilding) {
    Engine::LogCapture log;
    BuildingRaftsDef authored;
    authored.Read(Tilefleet::Content::DataFile::Read(BuildingRaftsDef::kFile));
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_FLOAT_EQ(authored.UpgradeMultiplier, 0.25f);
    EXPECT_FLOAT_EQ(authored.medicine.HealthBoost, 0.1f);
    EXPECT_FLOAT_EQ(authored.magnet.Radius, 10.0f);
    EXPECT_EQ(authored.barracks.MaxUnitsCount, 2);
    EXPECT_FLOAT_EQ(authored.barracks.RespawnTime, 10.0f);
    EXPECT_EQ(authored.turretBuilding.GunUnit, "Units/TurretGunner");
    const BuildingRaftsDef::Raft* rafts[] = {
        &authored.medicine, &authored.weaponary,      &authored.vent,  &authored.magnet,
        &authored.barracks, &authored.turretBuilding, &authored.tower, &authored.aircraft};
    for (const BuildingRaftsDef::Raft* raft : rafts) {
        EXPECT_FALSE(raft->Building.empty());
        EXPECT_FALSE(raft->Description.empty());
    }
}

TEST(BuildingRaftsDef, ABadNumberIsReportedWithTheFileAndMemberAndTheDefaultIsKept) {
    Engine::LogCapture log;
    BuildingRaftsDef def;
    // The faults differ in kind: a number below its range (-1, 0.2, 0), text where a number
    // belongs ("fast"), and names that are not accepted ("Hospital", "Units/Nobody",
    // "Units/Cannon"). Read has to go on after each, as a fault in the last section is expected in
    // the log too.
    def.Read(Engine::JsonValue::Parse(R"({"buildings": {
        "upgradeMultiplier": -1,
        "medicine": {"building": "Hospital"},
        "magnet": {"radius": 0.2, "dragSpeed": "fast"},
        "barracks": {"respawnTime": 0, "unitsToSpawn": [{"item": "Units/Nobody"}, {"item": "Units/Swimmer", "weight": 0}]},
        "turretBuilding": {"gunUnit": "Units/Cannon"},
        "aircraft": {"speed": 0}
    }})")
                 .value);
    for (const char* member :
         {"rafts.json: buildings.upgradeMultiplier", "rafts.json: buildings.medicine.building",
          "rafts.json: buildings.magnet.radius", "rafts.json: buildings.magnet.dragSpeed",
          "rafts.json: buildings.barracks.respawnTime", "rafts.json: buildings.barracks.unitsToSpawn[0].item",
          "rafts.json: buildings.barracks.unitsToSpawn[1].weight",
          "rafts.json: buildings.barracks.unitsToSpawn holds no unit",
          "rafts.json: buildings.turretBuilding.gunUnit", "rafts.json: buildings.aircraft.speed"}) {
        EXPECT_TRUE(log.Contains(member, Engine::LogKind::Error)) << member;
    }
    EXPECT_FLOAT_EQ(def.UpgradeMultiplier, 0.25f);
    EXPECT_EQ(def.medicine.Building, "");
    EXPECT_FLOAT_EQ(def.magnet.Radius, 10.0f);
    EXPECT_FLOAT_EQ(def.magnet.DragSpeed, 1.0f);
    EXPECT_FLOAT_EQ(def.barracks.RespawnTime, 10.0f);
    // Both authored entries are rejected, one for its item and one for its weight of 0, which
    // leaves nothing to spawn. The list then falls back to a single Units/Infantry, and the
    // assertion stops the test before front() could be called on an empty list.
    ASSERT_EQ(def.barracks.UnitsToSpawn.Count(), 1);
    EXPECT_EQ(def.barracks.UnitsToSpawn.list.front().Item, "Units/Infantry");
    EXPECT_EQ(def.turretBuilding.GunUnit, "Units/TurretGunner");
    EXPECT_FLOAT_EQ(def.aircraft.Speed, 2.0f);
}

}  // namespace
