// The hand-made boss arrangements as the stages place them: what each template holds, how its
// towers open the boss, that a ship of the middle of the game can beat one, and how the data is
// checked.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/DataFile.h"
#include "content/balance/BuildingsData.h"
#include "content/bosses/BossesDef.h"
#include "content/bosses/VesselGrowth.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/balance/BossContainer.h"
#include "game/balance/UnlockableEntities.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BossBattleLockSpec.h"
#include "game/battle/BossPowerShild.h"
#include "game/battle/CountStats.h"
#include "game/battle/LockableBattleSystem.h"
#include "game/core/IBattleStats.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"
#include "game/world/DeathEventSystem.h"
#include "game/world/ExplosivePool.h"
#include "tests/core/ShipKit.h"

namespace Battle = Voral::Battle;
namespace Core = Voral::Core;
using Engine::GameObject;
using Engine::Vector3;
using Tilefleet::Content::BossesDef;

namespace {

// Each name serves twice: as the template to instantiate and as the key of the boss in the data.
constexpr const char* kArrangements[] = {"Bosses/Fortress", "Bosses/Citadel", "Bosses/Armada"};

class BossArrangements : public Tests::ShipWorld {
protected:
    // The lock, the area size and the list of ships are static and would carry over from an
    // earlier test, so they are set afresh. The fixed seed makes random rolls repeat from run to
    // run. The two objects stand in the scene before any arrangement is placed.
    BossArrangements() {
        Core::MovementSystem::GlobalLock = false;
        Core::MovementSystem::AreaSize = 100.0f;
        Battle::BattleSystem::ShipsBattleSystem.clear();
        Engine::Random::InitState(11);
        GameObject::Create("UnlockableEntities")
            .AddComponent<Voral::Balance::UnlockableEntities>(
                Tilefleet::Content::BuildingsData::Authored().Progression);
        GameObject::Create("Pool").AddComponent<Voral::World::ExplosivePool>();
    }

    // The arrangement placed away from the origin, after its first frame.
    GameObject& Place(const char* name) {
        GameObject& root = GameObject::Instantiate(name, Vector3(30.0f, 0.0f, 30.0f));
        Frames(2);
        return root;
    }
    // The component the content must have put there.
    template <class T>
    static T& Required(const GameObject& object) {
        // Throwing on a missing component lets callers chain on the reference without a null
        // check; GoogleTest reports the exception as a failure of that test, with the object's
        // name.
        T* found = object.GetComponent<T>();
        if (found == nullptr) {
            throw std::logic_error("a component is missing on " + object.Name());
        }
        return *found;
    }
    // Follows the container's link to the boss, which must be set. The template test asserts this
    // before it calls here.
    static Core::Ship& Boss(const GameObject& root) {
        return *Required<Voral::Balance::BossContainer>(root).BossShip;
    }
    // Every ship under the root other than the boss counts as a tower. Inactive ones are included,
    // so a tower that has been switched off is still listed.
    static std::vector<Core::Ship*> Towers(const GameObject& root) {
        std::vector<Core::Ship*> towers;
        for (Core::Ship* ship : root.GetComponentsInChildren<Core::Ship>(true)) {
            if (ship != &Boss(root)) {
                towers.push_back(ship);
            }
        }
        return towers;
    }
    static bool Engageable(const Core::Ship& ship) { return ship.GetSystem<Battle::BattleSystem>().Enable(); }
    static GameObject& Shield(const Core::Ship& boss) {
        return *Required<Voral::BossModule::BossPowerShild>(boss.GetGameObject())._shild;
    }
    template <class Done>
    bool RunUntil(Done done, int maxFrames) {
        // The condition is tested before each frame, so no frame runs if it already holds, and
        // once more at the end, so one met in the very last frame still counts. It is therefore
        // called again after it has come true and must not have side effects. False means the
        // frame limit ran out.
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            Frames(1);
        }
        return done();
    }
};

TEST_F(BossArrangements, EachTemplateHoldsALockedShieldedBossAndThreeStandingTowers) {
    const BossesDef& def = BossesDef::Authored();
    for (const char* name : kArrangements) {
        SCOPED_TRACE(name);
        // The capture starts before the arrangement is placed, so errors raised while it is being
        // built are counted too, and each arrangement gets a fresh one.
        Engine::LogCapture log;
        GameObject& root = Place(name);
        const BossesDef::Boss* data = def.FindIn(name);
        // The data is dereferenced below, so a missing entry has to end the test here.
        ASSERT_NE(data, nullptr);
        auto* container = root.GetComponent<Voral::Balance::BossContainer>();
        ASSERT_NE(container, nullptr);
        ASSERT_TRUE(container->BossShip);
        Core::Ship& boss = Boss(root);
        EXPECT_FLOAT_EQ(container->Size, data->Size);
        EXPECT_TRUE(boss.HasSystem<Voral::BossModule::BossBattleLockSpec>());
        // The data lists only the tiles added around the ship's own first one, hence the extra
        // one: 8 listed tiles give 9 rafts.
        EXPECT_EQ(boss.Rafts.size(), data->Ship.Tiles.size() + 1);
        // Its medicine tents may add more.
        EXPECT_GE(boss.GetSystem<Battle::CountStats>().HealtyMod(), 1.0f + data->HpMod - 1e-5f);
        // The boss starts closed to battle behind an active shield, while its towers can be fought
        // from the start.
        EXPECT_FALSE(Engageable(boss));
        EXPECT_TRUE(Shield(boss).ActiveInHierarchy());
        EXPECT_EQ(Required<Voral::BossModule::BossPowerShild>(boss.GetGameObject()).PowerTowerCount, 3);
        const std::vector<Core::Ship*> towers = Towers(root);
        ASSERT_EQ(towers.size(), 3u);
        for (Core::Ship* tower : towers) {
            EXPECT_TRUE(tower->GetSystem<Core::IBattleStats>().IsAlive());
            EXPECT_TRUE(Engageable(*tower));
            auto* beam = tower->GetComponentInChildren<Engine::LineRenderer>();
            ASSERT_NE(beam, nullptr);
            // Three points make a beam of two segments.
            EXPECT_EQ(beam->PositionCount(), 3);
        }
        // A gun tower says "!!!!" when it joins a ship, and nothing else is amiss.
        EXPECT_EQ(log.ErrorCount(), log.Count("!!!!"));
        // The arrangement is removed and a frame run before the next one is placed on the same
        // spot, so that their ships do not meet.
        Engine::Object::Destroy(&root);
        Frames(1);
    }
}

TEST_F(BossArrangements, SinkingTheThreeTowersTakesTheShieldDownAndOpensTheBoss) {
    GameObject& root = Place("Bosses/Fortress");
    Core::Ship& boss = Boss(root);
    const std::vector<Core::Ship*> towers = Towers(root);
    ASSERT_EQ(towers.size(), 3u);
    const float fall = BossesDef::Authored().look.TowerFallDelay;

    for (std::size_t i = 0; i < towers.size(); ++i) {
        // The tower is put out directly, without a battle, so the test depends only on what its
        // loss sets off.
        towers[i]->Disable();
        // The effects of a loss are due after the fall delay; the extra tenth of a second makes
        // sure it has passed.
        app.RunSeconds(fall + 0.1);
        // The search includes inactive objects, because the beam is expected to be switched off by
        // now and would otherwise not be found.
        auto* beam = towers[i]->GetComponentInChildren<Engine::LineRenderer>(true);
        ASSERT_NE(beam, nullptr);
        EXPECT_FALSE(beam->GetGameObject().ActiveSelf()) << "a sunk tower's beam is out";
        // After one or two losses the boss stays closed and the shield stays up; with the third, i
        // + 1 is 3 and both flip together.
        EXPECT_EQ(Engageable(boss), i + 1 == towers.size()) << i + 1 << " towers sunk";
        EXPECT_EQ(Shield(boss).ActiveSelf(), i + 1 < towers.size());
    }
}

TEST_F(BossArrangements, AShipOfTheMiddleOfTheGameSinksTheTowersAndThenTheHardestBoss) {
    GameObject& root = Place("Bosses/Armada");
    Core::Ship& boss = Boss(root);
    // The player's kind grown to a deck of three by three with a dozen more soldiers aboard, as after
    // a few stages of picking up.
    GameObject& playerObject = GameObject::Instantiate("Vessels/Player", Vector3(0.0f));
    auto& growth = playerObject.AddComponent<Tilefleet::Content::VesselGrowth>();
    // These are the eight cells around the ship's own tile at (0, 0), which makes nine in all.
    // Each one touches the first tile or one listed before it.
    for (auto [x, z] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {1, 1}, {-1, 1}, {0, -1}, {1, -1}, {-1, -1}}) {
        BossesDef::Tile tile;
        tile.X = x;
        tile.Z = z;
        growth.Vessel.Tiles.push_back(tile);
    }
    for (int i = 0; i < 12; ++i) {
        // Every third soldier is heavy, at i = 0, 3, 6 and 9: four heavy and eight ordinary
        // infantry.
        growth.Vessel.Crew.emplace_back(i % 3 == 0 ? "Units/HeavyInfantry" : "Units/Infantry");
    }
    // The tiles and crew are filled in before these frames, so the ship is complete by the time
    // its systems are fetched and the first ramming happens.
    Frames(2);
    Core::Ship& player = Required<Core::Ship>(playerObject);
    auto& playerBattle = player.GetSystem<Battle::BattleSystem>();
    auto& aggressor = player.GetSystem<Battle::LockableBattleSystem>();
    // A touch between the player's tile and one of the other ship's, as a ramming gives it.
    auto ram = [&](Core::Ship& other) { aggressor.ConnectRaftAction(*player.Rafts[0], *other.Rafts[0]); };
    auto& bossStats = boss.GetSystem<Core::IBattleStats>();

    // This ramming comes while all three towers stand and must start nothing; the same touch
    // starts a battle once the shield is down.
    ram(boss);
    EXPECT_TRUE(playerBattle.BattleList.empty()) << "the shield keeps the boss out of battle";
    for (Core::Ship* tower : Towers(root)) {
        ram(*tower);
        // Without this check a ramming that started no battle would pass the wait below at once,
        // as that waits for an empty list.
        ASSERT_FALSE(playerBattle.BattleList.empty());
        // Each fight gets up to 3600 frames. An empty list says only that the battle is over, so
        // the two checks that follow establish who survived it.
        ASSERT_TRUE(RunUntil([&] { return playerBattle.BattleList.empty(); }, 60 * 60));
        ASSERT_TRUE(playerBattle.IsAlive());
        EXPECT_FALSE(tower->GetSystem<Core::IBattleStats>().IsAlive());
    }
    // The last tower's fall has to run out before the boss opens, just as when the towers are put
    // out by hand.
    app.RunSeconds(BossesDef::Authored().look.TowerFallDelay + 0.1);
    ASSERT_TRUE(Engageable(boss));

    bool bossDown = false;
    // The handler is added before the final ramming so that the event cannot be missed.
    Required<Voral::World::DeathEventSystem>(boss.GetGameObject()).OnDeathEvent.Add([&] { bossDown = true; });
    ram(boss);
    ASSERT_FALSE(playerBattle.BattleList.empty());
    // The boss may take longer than a tower, up to 5400 frames. The wait is on its own stats and
    // not on the battle list, so it ends only with the boss's defeat.
    ASSERT_TRUE(RunUntil([&] { return !bossStats.IsAlive(); }, 90 * 60));
    EXPECT_TRUE(playerBattle.IsAlive());
    // The death event may come some frames after the stats report the boss dead, so it gets up to
    // 300 more.
    ASSERT_TRUE(RunUntil([&] { return bossDown; }, 5 * 60));
}

TEST(BossesData, ABrokenMemberIsReportedWithItsBossAndASafeValueIsUsed) {
    Engine::Application app;
    // One document holds all the mistakes, so the test also shows that reading carries on after
    // each of them. The second boss has no name and serves to show that a whole entry can be
    // dropped.
    const Engine::JsonValue document = Engine::JsonValue::Parse(R"({
        "look": { "beamWidth": 0, "shieldAlpha": 2 },
        "bosses": [
          { "name": "Bosses/Test", "size": -4, "hpMod": -1, "shieldRadius": 3,
            "boss": { "tiles": [ { "at": [1, 0], "raft": "Rafts/Nothing" }, { "at": [3, 0] },
                                 { "at": [1, 0] }, { "at": [1] } ],
                      "crew": ["Units/Infantry", "Units/Ghost"] },
            "towers": [ { "at": [5, 5] }, { "tiles": [] } ] },
          { "size": 3 }
        ]
    })")
                                           .value;
    Engine::LogCapture log;
    BossesDef def;
    // The second argument is the file name that opens each message.
    def.Read(document, "bosses.json");

    // Indices in the messages are positions in the document, not among the kept entries: tiles[2]
    // keeps its number although tiles[1] was dropped. The tile at [3, 0] fails because nothing
    // stands at [2, 0]. The first tile gets a replacement raft and so still holds [1, 0], which is
    // why the third one finds that cell taken.
    for (const char* expected : {
             "bosses.json: look.beamWidth is 0, not above 0; 0.35 is used",
             "bosses.json: look.shieldAlpha is 2, not between 0 and 1; 0.32 is used",
             "bosses.json: bosses[Bosses/Test].size is -4, not above 0; 16 is used",
             "bosses.json: bosses[Bosses/Test].hpMod is -1, below 0; 0 is used",
             "bosses.json: bosses[Bosses/Test].boss.tiles[0].raft names no template 'Rafts/Nothing'; "
             "Rafts/Raft is used",
             "bosses.json: bosses[Bosses/Test].boss.tiles[1].at is next to no tile before it; the tile is "
             "left out",
             "bosses.json: bosses[Bosses/Test].boss.tiles[2].at takes a cell that is taken already",
             "bosses.json: bosses[Bosses/Test].boss.tiles[3].at needs two whole numbers [x, z]",
             "bosses.json: bosses[Bosses/Test].boss.crew[1] names no template 'Units/Ghost'",
             "bosses.json: bosses[Bosses/Test].towers[1].at needs two numbers [x, z]",
             "bosses.json: bosses[1].name is missing; the boss is left out",
         }) {
        EXPECT_TRUE(log.Contains(expected, Engine::LogKind::Error)) << expected;
    }
    // The single entry left is the named boss. Its length is asserted because the next line
    // indexes into it.
    ASSERT_EQ(def.Bosses.size(), 1u);
    const BossesDef::Boss& boss = def.Bosses[0];
    EXPECT_FLOAT_EQ(boss.Size, 16.0f);
    EXPECT_FLOAT_EQ(boss.HpMod, 0.0f);
    // A valid value between bad ones is kept as written.
    EXPECT_FLOAT_EQ(boss.ShieldRadius, 3.0f);
    // Of the four tiles only the first survives; its bad raft was replaced, while a bad place
    // leaves the tile out.
    ASSERT_EQ(boss.Ship.Tiles.size(), 1u);
    EXPECT_EQ(boss.Ship.Tiles[0].Raft, "Rafts/Raft");
    EXPECT_EQ(boss.Ship.Crew, std::vector<std::string>{"Units/Infantry"});
    // Unlike a tile, a tower without a place is reported but kept.
    ASSERT_EQ(boss.Towers.size(), 2u);
    // The two numbers are x and z; height is 0.
    EXPECT_EQ(boss.Towers[0].Position, Vector3(5.0f, 0.0f, 5.0f));
    EXPECT_FLOAT_EQ(def.look.BeamWidth, 0.35f);
}

TEST(BossesData, TheGamesOwnDataHasTheThreeArrangementsAndNothingToReport) {
    Engine::LogCapture log;
    BossesDef def;
    // Reads the file afresh into its own definition, so any complaint falls within the life of
    // this capture.
    def.Read(Tilefleet::Content::DataFile::Read(BossesDef::kFile));
    EXPECT_EQ(log.ErrorCount(), 0);
    for (const char* name : kArrangements) {
        // An assertion, since the next line dereferences the same lookup.
        ASSERT_NE(def.FindIn(name), nullptr) << name;
        EXPECT_EQ(def.FindIn(name)->Towers.size(), 3u) << name;
    }
}

}  // namespace
