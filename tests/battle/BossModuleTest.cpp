// The boss fight's small parts: the battle lock, the tower shield, the health bar, the arrival
// camera and the shield beams.
#include <gtest/gtest.h>

#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/LineRenderer.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BossBattleLockSpec.h"
#include "game/battle/BossCameraTransition.h"
#include "game/battle/BossHpBar.h"
#include "game/battle/BossPowerShild.h"
#include "game/battle/CountStats.h"
#include "game/battle/ShieldLine.h"
#include "game/battle/UnlockerBattle.h"
#include "game/battle/global/ShieldLine.h"
#include "game/battle/global/ShieldLineUpdate.h"
#include "game/core/MovementSystem.h"
#include "game/units/UnitSystem.h"
#include "tests/battle/BattleKit.h"
#include "tests/core/ShipKit.h"
#include "tests/support/VectorExpect.h"

namespace Battle = Voral::Battle;
namespace Boss = Voral::BossModule;
namespace Core = Voral::Core;
using Engine::GameObject;
using Engine::Vector3;
using Tests::Saved;

namespace {

// Base of the bar and camera fixtures as well. The battle system registry is static, so it is
// emptied before each test to keep out ships from earlier ones.
class BossModule : public Tests::ShipWorld {
protected:
    BossModule() { Battle::BattleSystem::ShipsBattleSystem.clear(); }

    // A boss of one raft that can fight; `locked` lists the battle lock after its battle system.
    static Core::Ship& BossShip(bool locked) {
        // Built as an enemy: with `aggressor` false the ship gets the quiet receiver in place of
        // the steering lock and the aggressor logic.
        std::vector<Core::SavableSystem> systems =
            Tests::FighterSystems({Saved<Core::MovementSystem>(), Saved<Voral::Units::UnitSystem>(),
                                   Saved<Tests::AliveStats>(), Saved<Tests::IdleCommander>()},
                                  false);
        if (locked) {
            systems.push_back(Saved<Boss::BossBattleLockSpec>());
        }
        Core::Ship& ship = MakeShip(std::move(systems), Vector3(0.0f), "Boss");
        MakeRaft("BossRaft", Vector3(0.0f), &ship);
        return ship;
    }
    // A boss can be drawn into battle only while its battle system is switched on, so this one
    // flag stands for "locked" or "open" in the tests below.
    static bool Engageable(const Core::Ship& ship) { return ship.GetSystem<Battle::BattleSystem>().Enable(); }
};

TEST_F(BossModule, TheBattleLockKeepsTheBossOutOfBattleUntilItsUnlockerOpensIt) {
    Core::Ship& ship = BossShip(true);
    EXPECT_FALSE(Engageable(ship)) << "set up locked";

    ship.GetGameObject().AddComponent<Boss::UnlockerBattle>().Unlock();
    EXPECT_TRUE(Engageable(ship));

    // Closed again by hand, so that the second way of opening, straight through the lock system,
    // has something to change.
    ship.GetSystem<Battle::BattleSystem>().SetEnable(false);
    ship.GetSystem<Boss::BossBattleLockSpec>().UnlockBattle();
    EXPECT_TRUE(Engageable(ship));
}

TEST_F(BossModule, AnUnlockerOnAShipWithoutTheLockIsASetUpFault) {
    Core::Ship& ship = BossShip(false);
    // Adding the component to such a ship passes; the exception comes from Unlock(), which needs
    // the lock system to be on the ship.
    auto& unlocker = ship.GetGameObject().AddComponent<Boss::UnlockerBattle>();
    EXPECT_EQ(Tests::ThrownMessage([&] { unlocker.Unlock(); }), "No such system in ship");
}

TEST_F(BossModule, ThePowerShieldOpensTheBossAtTheThirdUnlockAndOverridesOtherWritersEveryStep) {
    Core::Ship& ship = BossShip(false);
    GameObject& dome = GameObject::Create("Shield", &ship.GetTransform());
    auto& shield = ship.GetGameObject().AddComponent<Boss::BossPowerShild>();
    // The fields are filled in after the component is added, and the first step then applies the
    // tower count to the battle system.
    shield._shild = &dome;
    shield.PowerTowerCount = 3;
    Steps(1);
    EXPECT_FALSE(Engageable(ship)) << "three towers stand";

    shield.Unlock();
    shield.Unlock();
    // Plays another writer that opens the boss too early. After two of three unlocks the next step
    // must close it again, because the shield writes the state anew on each step.
    ship.GetSystem<Battle::BattleSystem>().SetEnable(true);
    Steps(1);
    EXPECT_FALSE(Engageable(ship)) << "one tower still stands, whoever opened the boss";
    EXPECT_TRUE(dome.ActiveSelf());

    shield.Unlock();
    EXPECT_FALSE(dome.ActiveSelf()) << "the last tower takes the shield down at once";
    // The opposite case: with all the towers down, the shield must reopen a boss that somebody
    // else has closed. The dome vanishes inside Unlock(), whereas the battle system is put right
    // by the following step.
    ship.GetSystem<Battle::BattleSystem>().SetEnable(false);
    Steps(1);
    EXPECT_TRUE(Engageable(ship));
    // A fourth unlock for three towers. A test for exactly three unlocks would close the boss
    // again here.
    shield.Unlock();
    Steps(1);
    EXPECT_TRUE(Engageable(ship)) << "more unlocks than towers keep it open";
}

class BossBar : public BossModule {
protected:
    BossBar() {
        Core::Ship& ship =
            MakeShip({Saved<Voral::Units::UnitSystem>(), Saved<Battle::CountStats>()}, Vector3(0.0f), "Boss");
        stats = &ship.GetSystem<Battle::CountStats>();
        bar = &ship.GetGameObject().AddComponent<Boss::BossHpBar>();
        bar->_barRect = &fill;
    }
    // The bar is drawn by scaling its fill, so the x scale is the share shown: 1 is full and 0 is
    // empty.
    float Shown() const { return fill.GetTransform().LocalScale().x; }

    // Base constructors run before member initialisers, so the test world already exists when this
    // object is created.
    GameObject& fill = GameObject::Create("Fill");
    Battle::CountStats* stats = nullptr;
    Boss::BossHpBar* bar = nullptr;
};

TEST_F(BossBar, TheBarShowsTheShareOfTheFullestHealthSeenAndEmptiesAtDeath) {
    stats->HealtyRawData = 40.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(Shown(), 1.0f);

    stats->HealtyRawData = 10.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(Shown(), 0.25f);

    // The modifier multiplies the raw health: 10 * 3 = 30, and 30 / 40 = 0.75. Raising the raw
    // value to 20 gives 60, which replaces 40 as the maximum.
    stats->SetHealtyMod(3.0f);  // 30 of the 40 it started with
    Frames(1);
    EXPECT_FLOAT_EQ(Shown(), 0.75f);
    stats->HealtyRawData = 20.0f;  // 60: a new maximum
    Frames(1);
    EXPECT_FLOAT_EQ(Shown(), 1.0f);
    EXPECT_FLOAT_EQ(bar->_startHp, 60.0f);
    // Measured against the new maximum: 10 * 3 = 30, and 30 / 60 = 0.5.
    stats->HealtyRawData = 10.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(Shown(), 0.5f);

    // The health is now -2 * 3 = -6. The share has to stop at 0, or the fill would get a negative
    // scale and be drawn mirrored.
    stats->HealtyRawData = -2.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(Shown(), 0.0f);
}

TEST_F(BossBar, ABossWithNextToNoHealthCountsFromOne) {
    // The maximum never starts below 1, so 0.5 shows as 0.5 / 1 = 0.5. Divided by itself it would
    // show a full bar.
    stats->HealtyRawData = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->_startHp, 1.0f);
    EXPECT_FLOAT_EQ(Shown(), 0.5f);
}

TEST_F(BossBar, WithoutStatisticsOrABarNothingMoves) {
    GameObject& bare = GameObject::Create("NoShip");
    auto& orphan = bare.AddComponent<Boss::BossHpBar>();
    GameObject& other = GameObject::Create("OtherFill");
    // An odd scale serves as a marker: any write by the component without a ship would change it.
    // The fixture's own bar has statistics but no fill, and passes if both frames run through.
    other.GetTransform().SetLocalScale(Vector3(0.3f));
    orphan._barRect = &other;
    bar->_barRect = nullptr;
    stats->HealtyRawData = 5.0f;
    Frames(2);
    Tests::ExpectNear(other.GetTransform().LocalScale(), Vector3(0.3f), 1e-6f);
}

class BossCamera : public BossModule {
protected:
    static Engine::VirtualCamera& Camera(const char* name, int priority) {
        auto& made = GameObject::Create(name).AddComponent<Engine::VirtualCamera>();
        made.SetPriority(priority);
        return made;
    }
    // The transition on `holder`, with its own camera at priority 0 and a group of its own.
    Boss::BossCameraTransition& Transition(GameObject& holder, bool autoGrouping) {
        // Each call replaces these pointers, so the tests look at the camera and group of the
        // latest transition. References taken from an earlier call are not kept here.
        bossCamera = &Camera("BossCamera", 0);
        group = &GameObject::Create("Group").AddComponent<Engine::CameraTargetGroup>();
        auto& transition = holder.AddComponent<Boss::BossCameraTransition>();
        transition._bossVirtualCamera = bossCamera;
        transition._group = group;
        transition._useAutoGrouping = autoGrouping;
        return transition;
    }

    Engine::VirtualCamera* bossCamera = nullptr;
    Engine::CameraTargetGroup* group = nullptr;
};

TEST_F(BossCamera, TheBossCameraIsLiveForThreeSecondsThenThePlayerCameraAgain) {
    Engine::VirtualCamera& player = Camera("PlayerCamera", 10);
    Core::Ship& ship = BossShip(false);
    Transition(ship.GetGameObject(), false);
    Frames(1);
    EXPECT_TRUE(bossCamera->IsLive());
    // One above the live camera's 10, which is just enough to win over it.
    EXPECT_EQ(bossCamera->Priority(), 11);

    // Checked at 2.9 s and again at 3.1 s, on either side of the three seconds, so the exact frame
    // of the switch does not matter.
    app.RunSeconds(2.9);
    EXPECT_TRUE(bossCamera->IsLive());
    app.RunSeconds(0.2);
    EXPECT_TRUE(player.IsLive());
    // The boss camera does not go back to its first priority of 0 but ends at 2, still below the
    // player's 10.
    EXPECT_EQ(bossCamera->Priority(), 2);
}

TEST_F(BossCamera, WithNoOtherCameraLiveNothingHappens) {
    Core::Ship& ship = BossShip(false);
    Transition(ship.GetGameObject(), false);
    // Runs past the three seconds, so neither the raise at the start nor the lowering at the end
    // may have touched the priority.
    app.RunSeconds(3.5);
    EXPECT_EQ(bossCamera->Priority(), 0);
}

TEST_F(BossCamera, TheGroupHoldsTheShipAloneOrEveryChildOfTheParentWeightedByWhetherItIsAShip) {
    Core::Ship& ship = BossShip(false);
    Transition(ship.GetGameObject(), false);
    Frames(1);
    ASSERT_EQ(group->MemberCount(), 1);
    EXPECT_FLOAT_EQ(group->GetMember(0).weight, 1.0f);
    EXPECT_FLOAT_EQ(group->GetMember(0).radius, Boss::BossCameraTransition::kShipRadius);

    // Below a ship: every child of that ship counts fully, and a child ship gets room.
    Core::Ship& other = BossShip(false);
    GameObject& cameraHolder = GameObject::Create("Holder", &other.GetTransform());
    Core::Ship& tower = MakeShip({}, Vector3(0.0f), "Tower");
    // The tower becomes a child before the frame in which the group is filled, so it is counted
    // among the members.
    tower.GetTransform().SetParent(&other.GetTransform());
    Transition(cameraHolder, true);
    Frames(1);
    // The children are the raft, the camera holder and the tower, so the object that carries the
    // transition is a member as well. Only the tower is a ship and gets a radius.
    ASSERT_EQ(group->MemberCount(), other.GetTransform().ChildCount());
    for (const Engine::CameraTargetGroup::Member& member : group->Members()) {
        EXPECT_FLOAT_EQ(member.weight, 1.0f);
        EXPECT_FLOAT_EQ(member.radius, member.target.Get() == &tower.GetGameObject()
                                           ? Boss::BossCameraTransition::kShipRadius
                                           : 0.0f);
    }

    // Below a plain object: the children are members that pull at nothing.
    GameObject& root = GameObject::Create("Root");
    GameObject& holder = GameObject::Create("Holder", &root.GetTransform());
    Transition(holder, true);
    Frames(1);
    ASSERT_EQ(group->MemberCount(), 1);
    EXPECT_FLOAT_EQ(group->GetMember(0).weight, 0.0f);
}

TEST_F(BossModule, ShieldBeamsRunFromThreeAboveTheirSourceToTheTargetWithTheMiddleHalfway) {
    GameObject& target = GameObject::Create("Boss");
    target.GetTransform().SetPosition({10.0f, 0.0f, 4.0f});
    // One lambda serves three unrelated component types. Because the type of `line` depends on the
    // argument, the call to AddComponent needs the `template` keyword.
    auto beam = [&](auto& line, Vector3 at) -> Engine::LineRenderer& {
        line.GetTransform().SetPosition(at);
        auto& renderer = line.GetGameObject().template AddComponent<Engine::LineRenderer>();
        line.Target = &target;
        line.lineRenderer = &renderer;
        return renderer;
    };
    auto& once = GameObject::Create("Once").AddComponent<Boss::ShieldLine>();
    // The leading `::` picks the class of the global namespace, which is a different type from the
    // Boss::ShieldLine above.
    auto& plain = GameObject::Create("Plain").AddComponent<::ShieldLine>();
    auto& following = GameObject::Create("Following").AddComponent<ShieldLineUpdate>();
    Engine::LineRenderer& onceLine = beam(once, {0.0f, 0.0f, 0.0f});
    Engine::LineRenderer& plainLine = beam(plain, {0.0f, 0.0f, 0.0f});
    Engine::LineRenderer& followingLine = beam(following, {0.0f, 0.0f, 0.0f});
    Frames(1);
    for (Engine::LineRenderer* line : {&onceLine, &plainLine, &followingLine}) {
        ASSERT_EQ(line->PositionCount(), 3);
        // The source at the origin is lifted by 3. The middle point is halfway from there to the
        // target: (0 + 10) / 2 = 5, (3 + 0) / 2 = 1.5 and (0 + 4) / 2 = 2.
        Tests::ExpectNear(line->GetPosition(0), {0.0f, 3.0f, 0.0f}, 1e-5f);
        Tests::ExpectNear(line->GetPosition(1), {5.0f, 1.5f, 2.0f}, 1e-5f);
        Tests::ExpectNear(line->GetPosition(2), {10.0f, 0.0f, 4.0f}, 1e-5f);
    }

    // Only the updating beam may follow this move. Its middle point becomes (0, 1.5, 4), the value
    // that must still stand after the target is destroyed.
    target.GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
    Frames(1);
    Tests::ExpectNear(followingLine.GetPosition(2), {0.0f, 0.0f, 8.0f}, 1e-5f);
    // Drawn once, on the first frame.
    Tests::ExpectNear(onceLine.GetPosition(2), {10.0f, 0.0f, 4.0f}, 1e-5f);

    Engine::Object::Destroy(&target);
    Frames(2);
    // Without a target the beam is left as it was.
    Tests::ExpectNear(followingLine.GetPosition(1), {0.0f, 1.5f, 4.0f}, 1e-5f);
}

}  // namespace
