/*
 * Checks that losing a watched ship reloads its scene once, after a delay. A scene builder
 * registered under a name makes a ship and a LostShipRestart watching it, and the fixture loads
 * that scene through the scene manager, so a reload runs the same builder again. Tests tell the
 * old ship from the new one with an Engine::Ref, which turns false when its object is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/world/LostShipRestart.h"
#include "tests/core/ShipKit.h"

using Engine::GameObject;
using Voral::World::LostShipRestart;

namespace {

constexpr float kDelay = 1.5f;

class LostShipRestartTest : public Tests::ShipWorld {
public:
    // A scene of one ship that can be switched off, watched by a restart.
    static void BuildWatchedShip(Engine::Scene&) {
        // The name is what Watched searches for, so both must change together.
        Voral::Core::Ship& ship = MakeShip({Tests::Saved<Tests::FateProbe>()}, {}, "Watched");
        MakeRaft("r", {}, &ship);
        auto& restart = GameObject::Create("Restart").AddComponent<LostShipRestart>();
        restart.delaySeconds = kDelay;
        restart.Watch(ship);
    }

protected:
    LostShipRestartTest() {
        app.Scenes().SetBuildList({"Tests.WatchedShip"});
        app.Scenes().LoadSceneNow(0);
        Frames(2);
    }
    // The scene's ship; throws when there is none.
    static GameObject& Watched() {
        // Looked up afresh on each call, because a reload replaces the ship and would leave a
        // stored pointer dangling.
        GameObject* ship = GameObject::Find("Watched");
        if (ship == nullptr) {
            throw std::logic_error("no watched ship in the scene");
        }
        return *ship;
    }
    static Voral::Core::Ship& WatchedShip() {
        auto* ship = Watched().GetComponent<Voral::Core::Ship>();
        if (ship == nullptr) {
            throw std::logic_error("the watched object is no ship");
        }
        return *ship;
    }
};

// Registered during static initialisation, so the name is known before any fixture loads the
// scene. It needs the builder to be public and static.
const Engine::SceneManager::Registration watchedShip("Tests.WatchedShip",
                                                     &LostShipRestartTest::BuildWatchedShip);

TEST_F(LostShipRestartTest, ASwitchedOffShipReloadsTheSceneAfterTheDelayOnce) {
    Engine::Ref<GameObject> first(&Watched());
    WatchedShip().Disable();
    // At 60 frames a second the delay is 90 frames. After 85 the old ship must remain, and after
    // 95 it must be gone.
    app.RunFrames(static_cast<int>(kDelay * 60.0f) - 5);
    EXPECT_TRUE(first);
    app.RunFrames(10);
    ASSERT_FALSE(first);

    // The new scene's ship lives on: the old loss does not reload it again.
    Engine::Ref<GameObject> second(&Watched());
    // Twice the delay, 180 frames, leaves ample time for a second reload to show itself.
    app.RunFrames(static_cast<int>(kDelay * 60.0f) * 2);
    EXPECT_TRUE(second);
}

TEST_F(LostShipRestartTest, ADestroyedShipCountsAsLost) {
    Engine::Object::Destroy(&Watched());
    // Destruction waits for the end of a frame. Two frames are also far fewer than the delay, so
    // the restart has not been replaced yet.
    Frames(2);
    const LostShipRestart* restart = GameObject::FindObjectOfType<LostShipRestart>();
    ASSERT_NE(restart, nullptr);
    EXPECT_TRUE(restart->Lost());
}

}  // namespace
