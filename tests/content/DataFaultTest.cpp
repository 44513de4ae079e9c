// Faults in the data files: each is reported with the file and the member, gets a value the game
// can use, and the game goes on (no throw, no endless build, no count that cannot be placed).
#include <gtest/gtest.h>

#include <string>

#include "content/balance/LevelsData.h"
#include "content/bosses/BossesDef.h"
#include "content/rafts/RaftTileDef.h"
#include "content/scenes/SandboxDef.h"
#include "content/units/UnitDef.h"
#include "content/vessels/VesselBuilder.h"
#include "content/vessels/VesselDef.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "game/core/Ship.h"
#include "tests/core/ShipKit.h"

namespace {

using Tilefleet::Content::LevelsData;
using Tilefleet::Content::SandboxDef;
using Tilefleet::Content::UnitDef;
using Tilefleet::Content::VesselDef;

// A parse failure is recorded but does not stop the test, since a function that returns a value
// cannot use ASSERT. The caller then goes on with whatever value the parser left.
Engine::JsonValue Json(const std::string& text) {
    Engine::JsonParseResult parsed = Engine::JsonValue::Parse(text);
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return std::move(parsed.value);
}

// Looks for the messages independently of their order and reports each missing one by its text.
// Extra errors in the log do not fail it.
void ExpectReported(const Engine::LogCapture& log, std::initializer_list<const char*> messages) {
    for (const char* message : messages) {
        EXPECT_TRUE(log.Contains(message, Engine::LogKind::Error)) << message;
    }
}

// Takes the ShipWorld fixture because this test goes on to build the vessels as game objects and
// steps the world; the other tests here stop at the data that was read.
class VesselFaults : public Tests::ShipWorld {};

TEST_F(VesselFaults, BadBodiesTemplatesAndCrewsAreReportedAndTheVesselStillBuilds) {
    Engine::LogCapture log;
    // The first vessel has values that are too low and the second has values that are too high, so
    // both ends of the mass and drag ranges are covered. The crew mixes two templates of the wrong
    // kind, one name that does not exist and one good unit.
    const std::vector<VesselDef> vessels = VesselDef::Read(Json(R"({"vessels": [
        {"kind": "Odd", "startRaft": "Vessels/Enemy", "deathEventDelay": -3,
         "crew": ["Vessels/Player", "Units/Infantry", "Rafts/Raft", "Units/Nobody"],
         "body": {"mass": 1e-30, "drag": -1, "angularDrag": -0.5}},
        {"kind": "Heavy", "startRaft": "Units/Infantry", "body": {"mass": 1e30, "drag": 1e30}}]})"));
    // Some messages are cut before the "is used" part; the values that replaced the bad ones are
    // then checked on the definitions below where it matters.
    ExpectReported(log,
                   {"vessels.json: vessels[0].startRaft names 'Vessels/Enemy', which is no Rafts/ template",
                    "vessels.json: vessels[0].crew[0] names 'Vessels/Player', which is no Units/ template",
                    "vessels.json: vessels[0].crew[2] names 'Rafts/Raft', which is no Units/ template",
                    "vessels.json: vessels[0].crew[3] names no template 'Units/Nobody'",
                    "vessels.json: vessels[0].deathEventDelay is -3, below 0",
                    "vessels.json: vessels[0].body.mass is 1e-30, below 0.01",
                    "vessels.json: vessels[0].body.drag is -1, below 0; 0 is used",
                    "vessels.json: vessels[0].body.angularDrag is -0.5, below 0; 0 is used",
                    "vessels.json: vessels[1].startRaft names 'Units/Infantry', which is no Rafts/ template",
                    "vessels.json: vessels[1].body.mass is 1e+30, above 1000000",
                    "vessels.json: vessels[1].body.drag is 1e+30, above 100"});
    ASSERT_EQ(vessels.size(), 2u);
    // A raft template of the wrong kind is replaced, since a vessel has to start from some raft,
    // whereas a bad crew entry is simply dropped: four names go in and one comes out.
    EXPECT_EQ(vessels[0].StartRaft, "Rafts/Raft");
    EXPECT_EQ(vessels[0].Crew, std::vector<std::string>{"Units/Infantry"});
    EXPECT_FLOAT_EQ(vessels[0].Body.Drag, 0.0f);
    EXPECT_FLOAT_EQ(vessels[0].Body.AngularDrag, 0.0f);
    // Out-of-range numbers move to the nearest bound, not to a default: 1e-30 becomes 0.01 and
    // 1e30 becomes 1000000.
    EXPECT_FLOAT_EQ(vessels[0].Body.Mass, 0.01f);
    EXPECT_FLOAT_EQ(vessels[1].Body.Mass, 1e6f);
    EXPECT_EQ(vessels[1].StartRaft, "Rafts/Raft");
    for (const VesselDef& def : vessels) {
        Engine::GameObject& root = Engine::GameObject::Create(def.Kind);
        // Reading without a throw is not enough; the repaired definition must also build.
        EXPECT_NO_THROW(Tilefleet::Content::VesselBuilder::Build(root, def));
        // Lets the world run two steps before looking for the Ship component, so a vessel that
        // comes apart right after building would be noticed as well.
        Steps(2);
        EXPECT_NE(root.GetComponent<Voral::Core::Ship>(), nullptr);
    }
}

// The crew is shortened and not rejected: of 1000 valid units 32 remain, and the error names both
// numbers.
TEST(VesselFaultsCount, AHugeCrewIsCutToTheMostADeckCanTake) {
    std::string crew;
    for (int i = 0; i < 1000; ++i) {
        // The comma goes before each entry but the first, because JSON allows none at the start or
        // end of a list.
        crew += std::string(i == 0 ? "" : ",") + "\"Units/Infantry\"";
    }
    Engine::LogCapture log;
    const std::vector<VesselDef> vessels =
        VesselDef::Read(Json(R"({"vessels": [{"kind": "Crowd", "crew": [)" + crew + "]}]}"));
    ExpectReported(log, {"vessels.json: vessels[0].crew has 1000 units, more than 32"});
    ASSERT_EQ(vessels.size(), 1u);
    EXPECT_EQ(vessels[0].Crew.size(), 32u);
}

TEST(UnitFaults, NegativeScoresAndSizesOutOfRangeAreReportedAndClamped) {
    Engine::LogCapture log;
    // The member is spelled "healtyScore" in the data and in the error path. Correcting the
    // spelling here would make it a different key.
    const std::vector<UnitDef> units = UnitDef::Read(Json(R"({"units": [
        {"kind": "Units/Odd", "healtyScore": -10, "damageScore": 1e30, "contactRadius": 1e30,
         "bulletLifetimePerMeter": -1}]})"));
    ExpectReported(log, {"units.json: units[0].healtyScore is -10, below 0; 0 is used",
                         "units.json: units[0].damageScore is 1e+30, above 1000000",
                         "units.json: units[0].contactRadius is 1e+30, above 10",
                         "units.json: units[0].bulletLifetimePerMeter is -1, below 0"});
    ASSERT_EQ(units.size(), 1u);
    EXPECT_FLOAT_EQ(units[0].HealtyScore, 0.0f);
    EXPECT_FLOAT_EQ(units[0].DamageScore, 1e6f);
    EXPECT_FLOAT_EQ(units[0].ContactRadius, 10.0f);
}

TEST(SandboxFaults, CountsAndSizesBeyondTheirRangesAreClampedWithAnError) {
    Engine::LogCapture log;
    SandboxDef def;
    // 2000000000 still fits a 32-bit int, whose largest value is 2147483647, so this tests the
    // range check and not number overflow.
    def.Read(Json(R"({"areaSize": 1e30, "looseRafts": {"count": 2000000000}, "swimmers": {"count": 100000},
                     "enemies": {"count": 1000}, "enemyCrew": 100000, "chestMoney": 2000000000,
                     "restartSeconds": 1e9})"));
    ExpectReported(
        log, {"sandbox.json: areaSize is 1e+30, above 400; 400 is used",
              "sandbox.json: looseRafts.count is 2000000000, above 200; 200 is used",
              "sandbox.json: swimmers.count is 100000, above 200",
              "sandbox.json: enemies.count is 1000, above 20", "sandbox.json: enemyCrew is 100000, above 32",
              "sandbox.json: chestMoney is 2000000000, above 1000000",
              "sandbox.json: restartSeconds is 1e+09, above 600"});
    // Each value ends on the upper bound named in its message. Without the clamp a count of two
    // billion would be handed on to whatever places the objects.
    EXPECT_FLOAT_EQ(def.AreaSize, 400.0f);
    EXPECT_EQ(def.LooseRafts.Count, 200);
    EXPECT_EQ(def.Swimmers.Count, 200);
    EXPECT_EQ(def.Enemies.Count, 20);
    EXPECT_EQ(def.EnemyCrew, 32);
    EXPECT_EQ(def.ChestMoney, 1000000);
}

// Both names have the form of a template but the wrong prefix, so the check is on the kind before
// the slash. The fallback depends on the member: infantry for the enemy crew, a swimmer for the
// swimmers.
TEST(SandboxFaults, UnitTemplatesOfTheWrongKindAreReplaced) {
    Engine::LogCapture log;
    SandboxDef def;
    def.Read(Json(R"({"enemyCrewUnit": "Vessels/Enemy", "swimmerUnit": "Rafts/Raft"})"));
    ExpectReported(log, {"sandbox.json: enemyCrewUnit names 'Vessels/Enemy', which is no Units/ template",
                         "sandbox.json: swimmerUnit names 'Rafts/Raft', which is no Units/ template"});
    EXPECT_EQ(def.EnemyCrewUnit, "Units/Infantry");
    EXPECT_EQ(def.SwimmerUnit, "Units/Swimmer");
}

TEST(LevelsFaults, StageCountsBeyondTheirRangesAndTemplatesOfTheWrongKindAreReported) {
    Engine::LogCapture log;
    LevelsData data;
    // One stage carries all the faults, so the test also shows that an error in one member does
    // not keep the later ones from being checked.
    data.Read(Json(R"({"levels": [{"stages": [{"debrisCount": 2000000000, "drowersCount": 100000,
        "enemesCount": 500, "enemySize": 1000000, "chests": 1000, "mines": 1000, "bossSize": 100000,
        "timeBeforeBoss": 1000000, "gameArea": 1000000,
        "debris": [{"item": "Vessels/Enemy", "weight": 1}, {"item": "Rafts/Raft", "weight": 1}],
        "drowers": [{"item": "Rafts/Raft", "weight": 1}],
        "bossDebris": ["Units/Infantry"], "boss": "Vessels/Player"}]}]})"));
    ExpectReported(
        log, {"levels.json: levels[0].stages[0].debrisCount is 2000000000, above 200",
              "levels.json: levels[0].stages[0].drowersCount is 100000, above 200",
              "levels.json: levels[0].stages[0].enemesCount is 500, above 20",
              "levels.json: levels[0].stages[0].enemySize is 1000000, above 60",
              "levels.json: levels[0].stages[0].chests is 1000, above 200",
              "levels.json: levels[0].stages[0].mines is 1000, above 200",
              "levels.json: levels[0].stages[0].bossSize is 100000, above 100",
              "levels.json: levels[0].stages[0].timeBeforeBoss is 1000000, above 3600",
              "levels.json: levels[0].stages[0].gameArea is 1000000, above 100",
              "levels.json: levels[0].stages[0].debris[0].item names 'Vessels/Enemy', which is no Rafts/",
              "levels.json: levels[0].stages[0].drowers[0].item names 'Rafts/Raft', which is no Units/",
              "levels.json: levels[0].stages[0].bossDebris[0] names 'Units/Infantry', which is no Rafts/",
              "levels.json: levels[0].stages[0].boss names 'Vessels/Player', which is no Bosses/"});
    // at(0) throws if the level was dropped, which fails the test cleanly instead of reading past
    // the end.
    const Voral::Balance::StageSetting& stage = data.Levels.at(0).GetStage(0);
    EXPECT_EQ(stage.DebrisCount, 200);
    EXPECT_EQ(stage.Debris.Count(), 1);
    EXPECT_TRUE(stage.BossDebris.empty());
    EXPECT_TRUE(stage.Boss.empty());
    // Ties the clamped counts to the clamped area: the nodes a stage needs must not exceed its
    // squares, GameArea times GameArea. An area of 100 offers 10000. Raising a count limit without
    // regard to the area could break this.
    EXPECT_LE(LevelsData::NodesNeeded(stage), stage.GameArea * stage.GameArea);
}

// Unlike the numbers above, tile sizes are judged together: one message covers the tile, and Size
// comes from a default-constructed RaftTileDef instead of being clamped to a bound.
TEST(RaftTileFaults, ATileOfAbsurdSizeIsReportedAndTheBuiltInOneIsUsed) {
    Engine::LogCapture log;
    const Tilefleet::Content::RaftTileDef def = Tilefleet::Content::RaftTileDef::Read(
        Json(R"({"tile": {"size": 1e30, "deckHeight": 1e30, "sideTriggerLength": 1e29}})"));
    ExpectReported(log, {"rafts.json: the tile's sizes do not make a raft tile"});
    EXPECT_FLOAT_EQ(def.Size, Tilefleet::Content::RaftTileDef{}.Size);
}

}  // namespace

namespace {

// Bosses appear in the error path by name, as in bosses[Bosses/Odd], while their tiles and crew
// are given by index.
TEST(BossesFaults, TemplatesOfTheWrongKindAndOversizedBossesAreReported) {
    Engine::LogCapture log;
    Tilefleet::Content::BossesDef def;
    def.Read(Json(R"({"bosses": [{"name": "Bosses/Odd", "size": 1e9, "hpMod": 1e9,
        "boss": {"tiles": [{"at": [1, 0], "raft": "Vessels/Boss"}], "crew": ["Vessels/Enemy", "Units/Infantry"]}}]})"));
    ExpectReported(
        log, {"bosses.json: bosses[Bosses/Odd].size is 1e+09, above 100",
              "bosses.json: bosses[Bosses/Odd].hpMod is 1e+09, above 1000",
              "bosses.json: bosses[Bosses/Odd].boss.tiles[0].raft names 'Vessels/Boss', which is no Rafts/",
              "bosses.json: bosses[Bosses/Odd].boss.crew[0] names 'Vessels/Enemy', which is no Units/"});
    ASSERT_EQ(def.Bosses.size(), 1u);
    // The tile keeps its place and gets the plain raft instead of the wrong template, so the boss
    // does not lose a piece of its deck. The bad crew entry is left out, as it is for vessels.
    EXPECT_EQ(def.Bosses[0].Ship.Tiles.at(0).Raft, "Rafts/Raft");
    EXPECT_EQ(def.Bosses[0].Ship.Crew, std::vector<std::string>{"Units/Infantry"});
}

}  // namespace
