// A hand-made boss arrangement makes its ships stronger on its first frame.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/balance/BossContainer.h"
#include "game/battle/CountStats.h"
#include "game/core/Ship.h"
#include "game/units/UnitSystem.h"
#include "tests/core/ShipKit.h"

using Tests::Saved;
using Voral::Balance::BossContainer;
using Voral::Battle::CountStats;

namespace {

// Ships here carry just a unit system and the stats whose modifiers are read back, so a change in
// those figures comes from the arrangement. An untouched modifier is 1.
class BossArrangement : public Tests::ShipWorld {
protected:
    static Voral::Core::Ship& Fighter(const char* name) {
        return MakeShip({Saved<Voral::Units::UnitSystem>(), Saved<CountStats>()}, Engine::Vector3(0.0f),
                        name);
    }
    static float Hp(Voral::Core::Ship& ship) { return ship.GetSystem<CountStats>().HealtyMod(); }
    static float Dp(Voral::Core::Ship& ship) { return ship.GetSystem<CountStats>().DamageMod(); }
};

TEST_F(BossArrangement, ABossOnTheArrangementsOwnObjectIsTheOnlyShipMadeStronger) {
    Voral::Core::Ship& boss = Fighter("Boss");
    Voral::Core::Ship& tower = Fighter("Tower");
    // The tower hangs below the boss, so strengthening everything under the container's object
    // would reach it as well.
    tower.GetTransform().SetParent(&boss.GetTransform());
    auto& container = boss.GetGameObject().AddComponent<BossContainer>();
    container.BossShip = &boss;
    container.HpMod = 0.5f;
    container.DpMod = 0.25f;

    // The container's fields are filled in before this frame, because that is when it applies
    // them.
    Frames(1);

    // The modifier is added to the base of 1: 1 + 0.5 for health and 1 + 0.25 for damage.
    EXPECT_FLOAT_EQ(Hp(boss), 1.5f);
    EXPECT_FLOAT_EQ(Dp(boss), 1.25f);
    EXPECT_FLOAT_EQ(Hp(tower), 1.0f);
    EXPECT_FLOAT_EQ(Dp(tower), 1.0f);
}

TEST_F(BossArrangement, AnArrangementAroundItsBossMakesEveryShipBelowItStronger) {
    Engine::GameObject& root = Engine::GameObject::Create("Arrangement");
    Voral::Core::Ship& boss = Fighter("Boss");
    Voral::Core::Ship& tower = Fighter("Tower");
    boss.GetTransform().SetParent(&root.GetTransform());
    tower.GetTransform().SetParent(&root.GetTransform());
    // This time the container sits on the parent and not on the boss itself, which is what widens
    // its effect to both ships.
    auto& container = root.AddComponent<BossContainer>();
    container.BossShip = &boss;
    container.HpMod = 1.0f;
    container.DpMod = 2.0f;

    Frames(1);

    for (Voral::Core::Ship* ship : {&boss, &tower}) {
        // 1 + 1 = 2 for health and 1 + 2 = 3 for damage, the same for boss and tower.
        EXPECT_FLOAT_EQ(Hp(*ship), 2.0f);
        EXPECT_FLOAT_EQ(Dp(*ship), 3.0f);
    }
}

}  // namespace
