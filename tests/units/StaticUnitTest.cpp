/*
 * Checks a turret that boards a ship, shoots, turns its head and dies. The fixture puts one turret
 * aboard a ship with one raft, places an infantry target ahead and records the turret's attack
 * events as text. Tests then set a target or change health and compare the turret's action, its
 * animator and the recorded events. Starting and ending an attack take effect within the call,
 * while damage and head turning need a frame.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "tests/units/UnitKit.h"

namespace Core = Voral::Core;
namespace Units = Voral::Units;
using Engine::GameObject;
using Engine::Vector3;

namespace {

class StaticUnitOnDeck : public Tests::UnitWorld {
protected:
    // A turret that has had its first frame, aboard, and a target 3 units ahead.
    StaticUnitOnDeck()
        : ship(CrewShip(1)),
          turret(MakeStaticUnit(Vector3(0.0f, 0.5f, 0.0f))),
          target(MakeInfantry(10.0f, 1.0f, Vector3(0.0f, 0.5f, 3.0f))) {
        // The turret gets its frame before boarding, and the events are subscribed last, so
        // nothing from the setup ends up in the list.
        Frames(1);
        turret.TryConnectTo(Crew(ship), *ship.Rafts[0], true);
        target.Init();
        turret.OnAtackStarts.Add(
            [this](Units::Unit& unit) { events.push_back("start:" + unit.GetGameObject().Name()); });
        turret.OnAttackEnds.Add(
            [this](Units::Unit& unit) { events.push_back("end:" + unit.GetGameObject().Name()); });
    }

    // Initialised in this order, ship first; the three references point at objects owned by the
    // scene.
    Core::Ship& ship;
    Units::StaticUnit& turret;
    Units::Infantry& target;
    // Each entry joins the kind of event with the name of the unit passed along. That is the
    // target, hence "infantry" and not "turret".
    std::vector<std::string> events;
};

TEST_F(StaticUnitOnDeck, BoardsWithoutTakingAContainerAndStandsIdle) {
    EXPECT_TRUE(turret.IsInit());
    EXPECT_EQ(turret.CurrentContainer(), nullptr);
    // All four containers of the raft are still free, although the turret is aboard.
    EXPECT_TRUE(ship.Rafts[0]->HasEnoughPlace(4));
    EXPECT_TRUE(turret.UnitAnimator()->IsTriggerSet("Onboat"));
    EXPECT_FLOAT_EQ(turret.Healty(), 5.0f);
    EXPECT_FLOAT_EQ(turret.Radious, 10000.0f);
    const Vector3 before = turret.WorldPosition();
    Frames(3);
    EXPECT_EQ(turret.WorldPosition(), before);
}

TEST_F(StaticUnitOnDeck, ItsShotsTakeThreeHundredthsPerFrameAndItStopsWhenTheTargetDies) {
    // Units on a ship with statistics lose their own damage; this turret fights on its own.
    turret.Damage = 5.0f;
    turret.SetAttackTarget(target);
    Frames(1);
    // Damage 5 takes 0.03 per frame, so one frame leaves 9.97.
    EXPECT_NEAR(target.Healty(), 10.0f - 0.03f, 1e-5f);
    EXPECT_TRUE(turret.UnitAnimator()->GetBool("Shoot"));

    target.SetHealty(0.0f);
    Frames(1);

    EXPECT_EQ(turret.CurrentAction(), turret.IdleAction());
    EXPECT_FALSE(turret.CurrentTarget);
    EXPECT_FALSE(turret.UnitAnimator()->GetBool("Shoot"));
    // The end event still names the target, although CurrentTarget is empty by now. Listeners can
    // therefore rely on the unit they are handed.
    EXPECT_EQ(events, (std::vector<std::string>{"start:infantry", "end:infantry"}));
}

TEST_F(StaticUnitOnDeck, WithoutAnAttackBooleanNoParameterIsTouchedButTheEventsAreRaised) {
    // An empty name means there is no boolean to switch; the attack itself goes on as usual.
    turret._enableAttackBool.clear();
    turret.SetAttackTarget(target);
    // Leaving the attack for idle runs its end at once, so both events are there without a frame.
    turret.SetCurrentAction(turret.IdleAction());
    EXPECT_FALSE(turret.UnitAnimator()->HasParameter("Shoot"));
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(StaticUnitOnDeck, TheBulletEffectLastsAsLongAsItsFlightToTheTarget) {
    GameObject& bullets = GameObject::Create("bullets", &turret.GetTransform());
    auto& effect = bullets.AddComponent<Engine::ParticleSystem>();
    turret._bulletParticleHandler._setBulletLifetimeByDistanceTotarget = true;
    turret._bulletParticleHandler._bulletParticleSystem = &effect;
    turret._bulletParticleHandler.oneMeterLifetime = 0.05f;
    // Moved before the attack starts, because the lifetime is set at that start: 12 units at 0.05
    // each give 0.6.
    target.GetTransform().SetPosition(turret.WorldPosition() + Vector3(0.0f, 0.0f, 12.0f));

    turret.SetAttackTarget(target);

    EXPECT_FLOAT_EQ(effect.StartLifetimeMultiplier(), 0.6f);
}

TEST_F(StaticUnitOnDeck, TheHeadTurnsToTheTarget) {
    GameObject& head = GameObject::Create("head", &turret.GetTransform());
    turret._rotationObject = &head.GetTransform();
    // Straight to the side along x, while a new object faces +z. One frame has to complete the
    // quarter turn.
    target.GetTransform().SetPosition(turret.WorldPosition() + Vector3(4.0f, 0.0f, 0.0f));
    turret.SetAttackTarget(target);
    Frames(1);
    EXPECT_NEAR(head.GetTransform().Forward().x, 1.0f, 1e-4f);
}

TEST_F(StaticUnitOnDeck, ADeadTurretShowsItsDeathForTwoSecondsThenDisappears) {
    turret.SetHealty(0.0f);
    EXPECT_TRUE(turret.UnitAnimator()->IsTriggerSet("Death"));
    EXPECT_EQ(Crew(ship).DeadUnits.size(), 1u);

    // 99 frames of 0.02 make 1.98 seconds, just short of two; two more make 2.02. The step is
    // given explicitly so that the sum does not depend on the default frame time.
    app.RunFrames(99, 0.02);
    EXPECT_TRUE(turret.GetGameObject().ActiveSelf());
    app.RunFrames(2, 0.02);
    EXPECT_FALSE(turret.GetGameObject().ActiveSelf());
}

}  // namespace
