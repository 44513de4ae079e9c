/*
 * Checks that a ship fights with two running totals, health and damage, which units feed when they
 * connect to its crew. A modifier multiplies each total on reading and divides it on writing, so
 * the raw sums stay in unit scores. Health losses pile up in a delta until they exceed the score
 * of the unit marked to go next; that unit then dies and another, if there is one, is marked. The
 * fixture connects three units in order, which leaves the first one marked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Random.h"
#include "game/battle/CountStats.h"
#include "tests/units/UnitKit.h"

namespace Core = Voral::Core;
namespace Units = Voral::Units;
using Voral::Battle::CountStats;

namespace {

// A ship with three units of health scores 10, 20, 30 and damage scores 1, 2, 3 aboard.
class ShipTotals : public Tests::UnitWorld {
protected:
    ShipTotals() : ship(CrewShip(3)) {
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            const float score = static_cast<float>(i + 1);
            Units::Infantry& unit = MakeInfantry(10.0f * score, score);
            // The order of joining matters: the first unit to enter an empty crew becomes the
            // marked one, and the tests count on that being units[0].
            unit.TryConnectTo(Crew(ship), *ship.Rafts[static_cast<std::size_t>(i)], true);
            units.push_back(&unit);
        }
    }

    CountStats& Stats() const { return ship.GetSystem<CountStats>(); }

    Core::Ship& ship;
    std::vector<Units::Infantry*> units;
};

TEST_F(ShipTotals, UnitsAddTheirScoresAndTheModifiersScaleTheTotals) {
    EXPECT_FLOAT_EQ(Stats().HealtyRawData, 60.0f);
    EXPECT_FLOAT_EQ(Stats().DamageRawData, 6.0f);
    EXPECT_FLOAT_EQ(Stats().HealtyMod(), 1.0f);
    EXPECT_FLOAT_EQ(Stats().DamageMod(), 1.0f);
    Stats().SetHealtyMod(2.0f);
    Stats().SetDamageMod(1.5f);
    EXPECT_FLOAT_EQ(Stats().Healty(), 120.0f);
    EXPECT_FLOAT_EQ(Stats().Damage(), 9.0f);
    // Only the totals fight.
    for (const Units::Infantry* unit : units) {
        EXPECT_FLOAT_EQ(unit->Damage, 0.0f);
    }
    EXPECT_EQ(Stats().LastUnit(), units[0]);
    EXPECT_TRUE(Stats().IsAlive());
}

TEST_F(ShipTotals, TheModifierWorksAsArmourAndALossEqualToTheLastUnitsScoreKillsNobodyYet) {
    Stats().SetHealtyMod(2.0f);

    // 100 / 2 is a raw 50, so the loss of 10 just equals the marked unit's score. The comparison
    // is strict, and nobody dies.
    Stats().SetHealty(100.0f);

    EXPECT_FLOAT_EQ(Stats().HealtyRawData, 50.0f);
    EXPECT_FLOAT_EQ(Stats().HealtyDelta(), 10.0f);
    EXPECT_EQ(Crew(ship).Units.size(), 3u);

    Engine::Random::InitState(7);
    // 99 / 2 is 49.5, which takes the delta to 10.5 and past the score of 10.
    Stats().SetHealty(99.0f);

    EXPECT_EQ(Crew(ship).Units.size(), 2u);
    EXPECT_FLOAT_EQ(units[0]->Healty(), 0.0f);
    EXPECT_FLOAT_EQ(Stats().DamageRawData, 5.0f);
    EXPECT_FLOAT_EQ(Stats().HealtyDelta(), 0.0f);
    EXPECT_NE(Stats().LastUnit(), units[0]);
    EXPECT_NE(Stats().LastUnit(), nullptr);
}

TEST_F(ShipTotals, WhenTheUnitPlannedToBeLostNextIsDestroyedAnotherOneIsLostInstead) {
    ASSERT_EQ(Stats().LastUnit(), units[0]);
    Engine::Object::Destroy(&units[0]->GetGameObject());
    Frames(1);
    const auto aboard = [&] {
        return std::count_if(
            Crew(ship).Units.begin(), Crew(ship).Units.end(),
            [](const Engine::Ref<Units::Unit>& unit) { return unit && unit->Healty() > 0.0f; });
    };
    const auto before = aboard();

    // 31 is more than the highest score of 30, so the loss is enough whichever survivor is marked.
    Stats().SetHealty(Stats().Healty() - 31.0f);

    EXPECT_EQ(aboard(), before - 1);
    EXPECT_NE(Stats().LastUnit(), nullptr);
}

TEST_F(ShipTotals, AtMostOneUnitIsLostPerAssignmentAndTheSurplusIsDropped) {
    // A loss of 59 would cover more than one unit, yet one dies and the rest is not carried over
    // to the next assignment.
    Stats().SetHealty(1.0f);
    EXPECT_EQ(Crew(ship).Units.size(), 2u);
    EXPECT_FLOAT_EQ(Stats().HealtyRawData, 1.0f);
    EXPECT_FLOAT_EQ(Stats().HealtyDelta(), 0.0f);
}

TEST_F(ShipTotals, AShipWhoseLastUnitDiedIsNotAliveWithHealthLeft) {
    for (int i = 0; i < 3; ++i) {
        // Each round costs one unit and then puts the number back, 60 to 29 to 60, so the crew
        // runs out while health stays up.
        Stats().SetHealty(Stats().Healty() - 31.0f);
        Stats().SetHealty(Stats().Healty() + 31.0f);
    }
    EXPECT_TRUE(Crew(ship).Units.empty());
    EXPECT_GT(Stats().Healty(), 0.0f);
    EXPECT_FALSE(Stats().IsAlive());
    EXPECT_FLOAT_EQ(Stats().DamageRawData, 0.0f);
    // Nobody is left to lose: a further loss takes no damage score off twice.
    Stats().SetHealty(Stats().Healty() - 50.0f);
    EXPECT_FLOAT_EQ(Stats().DamageRawData, 0.0f);
}

TEST_F(ShipTotals, HealAfterLossesRestoresTheSurvivorsScoresNotTheOldMaximum) {
    // The loss of 15 kills the unit worth 10, which leaves 20 + 30 = 50 for healing to restore.
    Stats().SetHealty(45.0f);
    ASSERT_EQ(Crew(ship).Units.size(), 2u);

    Stats().Heal();

    EXPECT_FLOAT_EQ(Stats().HealtyRawData, 50.0f);
}

TEST_F(ShipTotals, SettingDamageDividesByTheModifier) {
    Stats().SetDamageMod(2.0f);
    Stats().SetDamage(20.0f);
    EXPECT_FLOAT_EQ(Stats().DamageRawData, 10.0f);
    EXPECT_FLOAT_EQ(Stats().Damage(), 20.0f);
}

TEST_F(ShipTotals, DisablingTheShipKillsEveryUnitAndZeroesTheTotals) {
    ship.Disable();
    EXPECT_TRUE(Crew(ship).Units.empty());
    EXPECT_EQ(Crew(ship).DeadUnits.size(), 3u);
    EXPECT_FLOAT_EQ(Stats().HealtyRawData, 0.0f);
    EXPECT_FLOAT_EQ(Stats().DamageRawData, 0.0f);
    EXPECT_FALSE(Stats().IsAlive());
}

TEST_F(ShipTotals, AUnitJoiningAShipThatLostEveryoneIsTheNextToBeLost) {
    ship.Disable();
    ship.Enable();
    Units::Infantry& late = MakeInfantry(5.0f, 1.0f);
    late.TryConnectTo(Crew(ship), *ship.Rafts[0], true);
    EXPECT_EQ(Stats().LastUnit(), &late);
    EXPECT_TRUE(Stats().IsAlive());
}

}  // namespace
