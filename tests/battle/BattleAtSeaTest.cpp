/*
 * Runs whole battles between vessels built from prefabs, with the player steered only through an
 * injected joystick. A fixture resets the static battle and movement state, places the ships and
 * advances frames until a condition holds or a frame limit runs out. One test follows a ramming
 * from contact to sinking and on to collecting a floating raft. The other destroys the enemy
 * object in mid-battle and checks that the player is released. Both need two frames after the
 * ships are created before their systems are used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/input/Joystick.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Random.h"
#include "game/battle/BattleExplosions.h"
#include "game/battle/BattleSystem.h"
#include "game/core/ConnectSystem.h"
#include "game/core/IBattleStats.h"
#include "game/core/MovementSystem.h"
#include "game/world/ExplosivePool.h"
#include "tests/core/ShipKit.h"

namespace Battle = Voral::Battle;
namespace Core = Voral::Core;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// The game's own vessel kinds from data/vessels.json, in a sea with physics and an explosion pool.
class BattleAtSea : public Tests::ShipWorld {
protected:
    BattleAtSea() {
        // The lock, the area size and the list of battle systems are static, so values left by an
        // earlier test would otherwise carry over into this one.
        Core::MovementSystem::GlobalLock = false;
        Core::MovementSystem::AreaSize = 100.0f;
        Battle::BattleSystem::ShipsBattleSystem.clear();
        Engine::Random::InitState(7);
        GameObject::Create("Pool").AddComponent<Voral::World::ExplosivePool>();
        GameObject::Create("Joystick").AddComponent<Engine::Joystick>();
    }
    // The stick position is injected through a static call and outlives the fixture, so it is
    // centred here for the next test.
    ~BattleAtSea() override { Engine::InputInjector::SetJoystick({0.0f, 0.0f}); }

    static Core::Ship& Vessel(const char* kind, Vector3 position) {
        return *GameObject::Instantiate(std::string("Vessels/") + kind, position).GetComponent<Core::Ship>();
    }
    // An enemy of four tiles in a row along x, bolted on before its first frame.
    static Core::Ship& EnemyOfFourTiles(Vector3 position) {
        Core::Ship& enemy = Vessel("Enemy", position);
        Core::Raft* last = enemy.Rafts[0].Get();
        for (int i = 1; i < 4; ++i) {
            // Tiles are chained, each bolted to the one before it. For an enemy at x = -3 the
            // added tiles stand at -1, 1 and 3, so the row lies across x = 0, where the player
            // sails.
            Core::Raft& next = MakeRaft("tile", position + Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f));
            enemy.GetSystem<Core::ConnectSystem>().RaftConnect(*last, next);
            last = &next;
        }
        return enemy;
    }
    static void SteerTowards(const Core::Ship& ship, Vector3 target) {
        const Vector3 to = target - ship.GetTransform().Position();
        // World x and z become stick x and y, and height is dropped. The target must not lie
        // exactly above or below the ship, because a zero vector cannot be normalised.
        Engine::InputInjector::SetJoystick(glm::normalize(Engine::Vector2(to.x, to.z)));
    }
    template <class Done>
    bool RunUntil(Done done, int maxFrames) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            Frames(1);
        }
        return done();
    }
};

TEST_F(BattleAtSea, APlayerRammingAWeakerEnemySinksItReleasesItsSteeringAndBoltsOnTheWreckage) {
    Engine::LogCapture log;
    Core::Ship& player = Vessel("Player", Vector3(0.0f));
    Core::Ship& enemy = EnemyOfFourTiles(Vector3(-3.0f, 0.0f, 9.0f));
    Frames(2);
    auto& playerBattle = player.GetSystem<Battle::BattleSystem>();
    auto& enemyStats = enemy.GetSystem<Core::IBattleStats>();
    // The rest of the test relies on the player being stronger in both figures. Vessel data that
    // changes this stops the test here, not in a confusing later check.
    ASSERT_GT(playerBattle.Stats->Damage(), enemyStats.Damage());
    ASSERT_GT(playerBattle.Stats->Healty(), enemyStats.Healty());

    Engine::InputInjector::SetJoystick({0.0f, 1.0f});
    ASSERT_TRUE(RunUntil([&] { return !playerBattle.BattleList.empty(); }, 5 * 60));
    EXPECT_TRUE(Core::MovementSystem::GlobalLock);
    ASSERT_TRUE(RunUntil([&] { return !enemyStats.IsAlive(); }, 20 * 60));
    // The battle is closed some frames after the enemy's statistics report it dead.
    Frames(5);
    EXPECT_TRUE(log.Contains("End battle"));
    EXPECT_TRUE(playerBattle.BattleList.empty());
    EXPECT_TRUE(playerBattle.Stats->IsAlive());
    EXPECT_FALSE(Core::MovementSystem::GlobalLock);
    EXPECT_TRUE(player.GetSystem<Core::MovementSystem>().Enable());

    // The hull goes down; what broke off floats on the surface as loose rafts.
    Frames(4 * 60);
    EXPECT_LE(enemy.GetTransform().Position().y, -2.7f);
    std::vector<Core::Raft*> wreckage;
    // Rafts that broke off are still listed by the enemy but have no parent. A listed reference
    // can also be null, so that is checked first.
    for (const Engine::Ref<Core::Raft>& listed : enemy.Rafts) {
        Core::Raft* raft = listed.Get();
        if (raft != nullptr && raft->GetGameObject().ActiveInHierarchy() &&
            raft->GetTransform().Parent() == nullptr) {
            wreckage.push_back(raft);
        }
    }
    ASSERT_FALSE(wreckage.empty());
    Core::Raft& target = *wreckage.front();
    EXPECT_FALSE(target.IsInit());
    EXPECT_NEAR(target.GetTransform().Position().y, 0.0f, 0.01f);

    // The condition also steers: it runs before every frame, so the heading is corrected
    // continuously until the raft appears in the player's own list.
    ASSERT_TRUE(RunUntil(
        [&] {
            SteerTowards(player, target.GetTransform().Position());
            return std::any_of(player.Rafts.begin(), player.Rafts.end(),
                               [&](const Engine::Ref<Core::Raft>& raft) { return raft.Get() == &target; });
        },
        15 * 60));
    EXPECT_TRUE(target.IsInit());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(BattleAtSea, AnEnemyDestroyedMidBattleGivesThePlayerItsSteeringBackAndStopsTheBlasts) {
    // What the stage clean-up does between stages.
    Core::Ship& player = Vessel("Player", Vector3(0.0f));
    Core::Ship& enemy = EnemyOfFourTiles(Vector3(-3.0f, 0.0f, 9.0f));
    Frames(2);
    auto& playerBattle = player.GetSystem<Battle::BattleSystem>();
    Engine::InputInjector::SetJoystick({0.0f, 1.0f});
    ASSERT_TRUE(RunUntil([&] { return !playerBattle.BattleList.empty(); }, 5 * 60));
    Frames(2 * 60);
    ASSERT_TRUE(player.GetSystem<Battle::BattleExplosions>().IsExploding());
    // Capture starts only now, so the "End battle" line found below must come from the
    // destruction.
    Engine::LogCapture log;

    // The enemy reference must not be used after this; the checks below read only the player's
    // systems.
    Engine::Object::Destroy(&enemy.GetGameObject());
    Frames(2);

    EXPECT_TRUE(log.Contains("End battle"));
    EXPECT_TRUE(playerBattle.BattleList.empty());
    EXPECT_FALSE(Core::MovementSystem::GlobalLock);
    EXPECT_TRUE(player.GetSystem<Core::MovementSystem>().Enable());
    EXPECT_FALSE(player.GetSystem<Battle::BattleExplosions>().IsExploding());
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
