/*
 * Drives single infantry units through walking, attacking, dying, being thrown overboard and being
 * picked up again. Units come from MakeInfantry or from the game's content, get a target or a
 * health value, and are then watched frame by frame through their current action, animator
 * parameters and position. Death depends on a random draw, so tests that need one particular
 * outcome seed the generator just before the kill. The end of a jump is recognised by the contact
 * volume being enabled again, and that same volume later lets a ship pick the unit up.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/units/UnitKit.h"

namespace Core = Voral::Core;
namespace Units = Voral::Units;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Given to the blockers and, as a mask, to the units whose landing search should see them. Units
// made without a mask get 0 and find each spot free.
constexpr int kBlockerLayer = 20;
constexpr std::uint32_t kBlockerMask = 1u << kBlockerLayer;

class InfantryAtSea : public Tests::UnitWorld {
protected:
    // A solid box on the blocking layer, centred at `centre`.
    static void Blocker(Vector3 centre, Vector3 size) {
        GameObject& object = GameObject::Create("blocker");
        object.SetLayer(kBlockerLayer);
        object.GetTransform().SetPosition(centre);
        object.AddComponent<Engine::BoxCollider>().SetSize(size);
    }
    // Runs frames until the unit's overboard jump has landed, at most `limit`.
    void UntilLanded(Units::Infantry& unit, int limit = 600) {
        // The enabled contact volume is the sign of landing, so a unit whose volume is still on
        // returns at once without a frame being run. Reaching the limit is not reported; the
        // caller's own expectations have to catch it.
        for (int i = 0; i < limit && !unit.ContactVolume()->Enabled(); ++i) {
            Frames(1);
        }
    }
    // Seeds the generator so that the next random value does (or does not) exceed one half.
    static void SeedSoThatNextValueExceedsHalf(bool exceeds) {
        // Tries seeds 1, 2, 3 and so on until the first value falls on the wanted side; exactly
        // 0.5 counts as not exceeding. The trial itself uses up a value, so the same seed is set
        // again before returning. Call it directly before the code under test, since another draw
        // in between would shift the sequence.
        for (std::uint32_t seed = 1;; ++seed) {
            Engine::Random::InitState(seed);
            if ((Engine::Random::Value() > 0.5f) == exceeds) {
                Engine::Random::InitState(seed);
                return;
            }
        }
    }
};

TEST_F(InfantryAtSea, TakesItsScoresOnCreation) {
    Units::Infantry& unit = MakeInfantry(12.0f, 4.0f);
    EXPECT_FLOAT_EQ(unit.Healty(), 12.0f);
    EXPECT_FLOAT_EQ(unit.Damage, 4.0f);
    EXPECT_FLOAT_EQ(unit.Radious, 10000.0f);
    EXPECT_FLOAT_EQ(unit.Speed, 3.0f);
    // Idle is the action from creation on, even before Init.
    EXPECT_EQ(unit.CurrentAction(), unit.IdleAction());
}

TEST_F(InfantryAtSea, AUnitSentFiveHundredthsAwayNeitherMovesNorRuns) {
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f, Vector3(0.0f, 0.5f, 0.0f));
    unit.Init();
    unit.SetMoveTarget(Vector3(0.05f, 0.5f, 0.0f));
    Frames(5);
    EXPECT_EQ(unit.WorldPosition(), Vector3(0.0f, 0.5f, 0.0f));
    // A parameter exists on this animator once it has been set, so its absence shows that running
    // was never switched on, not merely switched off again.
    EXPECT_FALSE(unit.UnitAnimator()->HasParameter("Run"));
}

TEST_F(InfantryAtSea, WalksOnACurveToItsTargetAtDeckHeightAndStopsRunning) {
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f, Vector3(0.0f, 0.5f, 0.0f));
    unit.Init();
    // The target is given at height 0 while the unit stands at 0.5; the height check below shows
    // that the walk keeps to the deck.
    unit.SetMoveTarget(Vector3(3.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(unit.CurrentAction(), unit.MoveAction);
    EXPECT_TRUE(unit.UnitAnimator()->GetBool("Run"));

    // Largest sideways swing along z. Start and target both have z = 0, so a straight walk would
    // leave it at 0.
    float widest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        widest = std::max(widest, unit.WorldPosition().z);
    }

    // It set off facing forward, so it swung out before turning to the target.
    EXPECT_GT(widest, 0.05f);
    EXPECT_NEAR(unit.WorldPosition().x, 3.0f, 0.1f);
    EXPECT_NEAR(unit.WorldPosition().z, 0.0f, 0.1f);
    EXPECT_NEAR(unit.WorldPosition().y, 0.5f, 0.1f);
    EXPECT_EQ(unit.CurrentAction(), unit.IdleAction());
    EXPECT_FALSE(unit.UnitAnimator()->GetBool("Run"));
}

// Damage 10 takes 0.06 health per frame. Sixteen frames take 0.96 and leave 0.04, so the
// seventeenth brings the health below zero. The frames are run as 1, 15 and 1 to look at the first
// hit, the last frame alive and the death.
TEST_F(InfantryAtSea, TheAttackDrainKillsATargetOfOneHealthOnTheSeventeenthFrame) {
    Units::Infantry& shooter = MakeInfantry(10.0f, 10.0f);
    Units::Infantry& target = MakeInfantry(1.0f, 1.0f, Vector3(5.0f, 0.0f, 0.0f));
    shooter.Init();
    target.Init();
    int deaths = 0;
    target.OnDie.Add([&](Units::Unit&) { ++deaths; });

    shooter.SetAttackTarget(target);
    // Already true without a frame: SetAttackTarget starts the attack at once.
    EXPECT_TRUE(shooter.UnitAnimator()->GetBool("Shoot"));
    Frames(1);
    EXPECT_NEAR(target.Healty(), 1.0f - 0.06f, 1e-5f);
    Frames(15);
    EXPECT_EQ(deaths, 0);
    Frames(1);
    EXPECT_EQ(deaths, 1);

    // With the target dead the shooter stops: the end clears the target and the shooting.
    Frames(1);
    EXPECT_EQ(shooter.CurrentAction(), shooter.IdleAction());
    EXPECT_FALSE(shooter.CurrentTarget);
    EXPECT_FALSE(shooter.UnitAnimator()->GetBool("Shoot"));
}

TEST_F(InfantryAtSea, ANewTargetWhileAttackingOnlyChangesTheTarget) {
    Units::Infantry& shooter = MakeInfantry(10.0f, 1.0f);
    Units::Infantry& first = MakeInfantry(10.0f, 1.0f, Vector3(3.0f, 0.0f, 0.0f));
    Units::Infantry& second = MakeInfantry(10.0f, 1.0f, Vector3(-3.0f, 0.0f, 0.0f));
    shooter.Init();
    shooter.SetAttackTarget(first);
    Frames(1);
    // Switched off by hand as a marker, since starting the attack again would turn it back on.
    shooter.UnitAnimator()->SetBool("Shoot", false);

    shooter.SetAttackTarget(second);

    EXPECT_EQ(shooter.CurrentTarget.Get(), &second);
    // No restart: the start, which would switch the shooting on again, did not run.
    EXPECT_FALSE(shooter.UnitAnimator()->GetBool("Shoot"));
}

TEST_F(InfantryAtSea, IdleAttacksBeforeItMoves) {
    Units::Infantry& shooter = MakeInfantry(10.0f, 1.0f);
    Units::Infantry& target = MakeInfantry(10.0f, 1.0f, Vector3(3.0f, 0.0f, 0.0f));
    shooter.Init();
    shooter.SetMoveTarget(Vector3(0.0f, 0.0f, 5.0f));
    // Assigned directly instead of through SetAttackTarget, which would start the attack itself.
    // The choice between walking and attacking is thus left to the frame that follows.
    shooter.CurrentTarget = &target;
    Frames(1);
    EXPECT_EQ(shooter.CurrentAction(), shooter.AttackAction);
}

TEST_F(InfantryAtSea, AMaterialPaintsEveryShownSkinnedModelOfTheUnit) {
    GameObject& unitObject = GameObject::Instantiate("Units/Infantry");
    auto& unit = *unitObject.GetComponent<Units::Unit>();
    auto material = Engine::Material::Create("Skin");
    // The hat is chosen before painting, because painting reaches the models shown at that moment.
    unit.SetHat(2);

    unit.SetUnitMaterial(material);

    // The argument true includes inactive objects, so hidden models are visited too and must not
    // carry the material.
    for (auto* renderer : unitObject.GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
        const bool shown = renderer->GetGameObject().ActiveInHierarchy();
        EXPECT_EQ(renderer->SharedMaterial() == material, shown) << renderer->GetGameObject().Name();
    }
    EXPECT_TRUE(unitObject.GetTransform().Find("Helmet")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(unitObject.GetTransform().Find("Cap")->GetGameObject().ActiveSelf());
}

// One blocker and the distance it should lead to. The direction used is one unit long, so steps
// are also world units along x.
struct LandingCase {
    const char* name;
    Vector3 blockerCentre;
    Vector3 blockerSize;
    float expectedSteps;
};

class OverboardLanding : public InfantryAtSea, public testing::WithParamInterface<LandingCase> {};

// Starting at x = 1, candidate 2 is the first free one in the short case, so the unit lands 2 + 1
// = 3 steps out at x = 4. When all ten are covered it still lands, ten steps out at x = 11.
TEST_P(OverboardLanding, LandsOneStepBeyondTheFirstFreeSpotOrTenStepsOut) {
    const LandingCase& landing = GetParam();
    // Candidates 0 and 1 reach over the first blocker; with the long one all ten are covered.
    Blocker(landing.blockerCentre, landing.blockerSize);
    const Vector3 start(1.0f, 0.5f, 2.0f);
    const Vector3 dir(1.0f, 0.0f, 0.0f);
    Units::Infantry& unit = MakeInfantry(7.0f, 1.0f, start, kBlockerMask);
    // UntilLanded waits for the contact volume to come on, so it has to be off before the jump
    // starts.
    unit.SetCollider(false);
    // Lowered so that the return to the full 7 on landing can be seen.
    unit.SetHealty(0.5f);

    unit.StartRoutine(unit.OutOfBoatProcess(dir));
    EXPECT_TRUE(unit.UnitAnimator()->IsTriggerSet("Fall"));
    UntilLanded(unit);

    const Vector3 expected = start + dir * landing.expectedSteps;
    EXPECT_FLOAT_EQ(unit.WorldPosition().x, expected.x);
    EXPECT_FLOAT_EQ(unit.WorldPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(unit.WorldPosition().z, expected.z);
    EXPECT_EQ(unit.GetTransform().Rotation(), Engine::kIdentityRotation);
    EXPECT_FLOAT_EQ(unit.Healty(), 7.0f);
    EXPECT_TRUE(unit.UnitAnimator()->IsInState("DummyAnimation"));
}

// The small box sits one unit behind the start. The long one runs from x = -1 to x = 13 and so
// covers the whole way from the start to ten steps out.
INSTANTIATE_TEST_SUITE_P(
    Infantry, OverboardLanding,
    testing::Values(LandingCase{"FirstFreeAtTwo", {0.0f, 0.5f, 2.0f}, {0.1f, 0.1f, 0.1f}, 3.0f},
                    LandingCase{"NoneFree", {6.0f, 0.5f, 2.0f}, {14.0f, 0.1f, 0.1f}, 10.0f}),
    [](const testing::TestParamInfo<LandingCase>& param) { return param.param.name; });

TEST_F(InfantryAtSea, AUnitKilledAboardIsThrownAwayFromItsAttackerAndLandsLoose) {
    Core::Ship& ship = CrewShip(1);
    Frames(1);
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f);
    unit.TryConnectTo(Crew(ship), *ship.Rafts[0], true);
    Units::Infantry& attacker = MakeInfantry(10.0f, 1.0f, Vector3(-20.0f, 0.0f, 0.0f));
    unit.SetAttackTarget(attacker);
    // Start and direction are read before the kill, because the throw moves the unit.
    const Vector3 start = unit.WorldPosition();
    const Vector3 away = Engine::Mathf::Normalized(start - attacker.WorldPosition());

    // A draw above one half selects the throw; the test below uses the other half, where the unit
    // is hidden in place.
    SeedSoThatNextValueExceedsHalf(true);
    unit.SetHealty(0.0f);

    EXPECT_EQ(unit.GetTransform().Parent(), nullptr);
    EXPECT_FALSE(unit.UnitAnimator()->GetBool("Shoot"));
    EXPECT_EQ(Crew(ship).DeadUnits.size(), 1u);
    UntilLanded(unit);
    // The mask sees nothing, so the very first candidate is free.
    Vector3 expected = start + away;
    // The direction was normalised with its height included, so a difference in height makes the
    // horizontal step slightly shorter than 1. Dropping y afterwards, and not before, keeps that
    // length.
    expected.y = 0.0f;
    EXPECT_NEAR(glm::length(unit.WorldPosition() - expected), 0.0f, 1e-4f);
    EXPECT_TRUE(unit.ContactVolume()->Enabled());
    EXPECT_FALSE(unit.Enable);
}

TEST_F(InfantryAtSea, AUnitKilledOtherwiseIsHidden) {
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f);
    unit.Init();
    SeedSoThatNextValueExceedsHalf(false);
    unit.SetHealty(0.0f);
    EXPECT_FALSE(unit.GetGameObject().ActiveSelf());
}

// The path of a vessel from the content, and a name for the test report.
struct PickUpCase {
    const char* name;
    const char* vessel;
};

class LandedUnitPickUp : public InfantryAtSea, public testing::WithParamInterface<PickUpCase> {};

TEST_P(LandedUnitPickUp, ALandedUnitBoardsWhicheverShipTouchesIt) {
    Units::Infantry& unit = MakeInfantry(10.0f, 1.0f, Vector3(0.0f, 0.5f, 0.0f));
    // Initialised without a ship, which is enough for a kill to lead to the jump.
    unit.Init();
    SeedSoThatNextValueExceedsHalf(true);
    unit.SetHealty(0.0f);
    UntilLanded(unit);
    ASSERT_TRUE(unit.ContactVolume()->Enabled());
    const Vector3 landed = unit.WorldPosition();

    // Placed almost on top of the landed unit. TryConnectTo is not called, so contact alone has to
    // bring the unit aboard.
    auto& ship = *GameObject::Instantiate(GetParam().vessel, landed + Vector3(0.3f, 0.0f, 0.3f))
                      .GetComponent<Core::Ship>();
    Steps(2);

    EXPECT_EQ(unit.GetTransform().Parent(), &ship.GetTransform());
    EXPECT_TRUE(unit.Enable);
    const auto& units = Crew(ship).Units;
    // The vessel may bring a crew of its own, so the unit is looked for in the list instead of
    // counting.
    EXPECT_NE(std::find(units.begin(), units.end(), Engine::Ref<Units::Unit>(&unit)), units.end());
}

INSTANTIATE_TEST_SUITE_P(Infantry, LandedUnitPickUp,
                         testing::Values(PickUpCase{"Player", "Vessels/Player"},
                                         PickUpCase{"Enemy", "Vessels/Enemy"}),
                         [](const testing::TestParamInfo<PickUpCase>& param) { return param.param.name; });

}  // namespace
