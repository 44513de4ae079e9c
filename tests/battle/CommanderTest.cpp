/*
 * Checks what the commanders do to crews in battle: how fast health drains, whom units aim at,
 * where they walk and how they stand down. The fixture builds ships with real deck grids, crews
 * and both commanders, and grows further tiles one at a time. Most battle tests board units, start
 * a fight and let its opening seconds pass before they take a reading, since nothing is drained
 * until then. The last group leaves battles out and pushes single units across a small deck.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleMoveLock.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BattleToUnit.h"
#include "game/battle/CountStats.h"
#include "game/battle/LegacyCommander.h"
#include "game/battle/LockableBattleSystem.h"
#include "game/battle/StandartCommander.h"
#include "game/core/ConnectSystem.h"
#include "game/core/MovementSystem.h"
#include "game/pathfinding/GridRaft.h"
#include "tests/units/UnitKit.h"

namespace Battle = Voral::Battle;
namespace Core = Voral::Core;
namespace Units = Voral::Units;
using Engine::GameObject;
using Engine::Vector3;
using Tests::Saved;

namespace {

// Fighting ships as the vessel kinds carry them: a deck grid, a crew with its statistics, both
// commanders (named as vessel data names them) and a battle system; the player's ship also the
// steering lock and the aggressor logic.
class Commanders : public Tests::UnitWorld {
protected:
    // Enough for a few seconds of battle without losing a unit.
    static constexpr float kCrewHealty = 100.0f;

    // The lock, area size and registry are static and are reset for each test. The fixed seed
    // makes random choices, such as the places units take, repeat from run to run.
    Commanders() {
        Core::MovementSystem::GlobalLock = false;
        Core::MovementSystem::AreaSize = 100.0f;
        Battle::BattleSystem::ShipsBattleSystem.clear();
        Engine::Random::InitState(11);
    }

    // A ship whose first tile is its child before the ship is made, so that its deck grid starts
    // with it; the further tiles are bolted on at the local cells in `cells` (x, z in raft units).
    static Core::Ship& Fighter(const std::string& name, Vector3 position, bool player,
                               const std::vector<std::pair<int, int>>& cells = {}) {
        // Built by hand and not through MakeShip, because the first tile has to hang below the
        // root before the Ship component is added.
        GameObject& root = GameObject::Create(name);
        root.GetTransform().SetPosition(position);
        auto& body = root.AddComponent<Engine::Rigidbody>();
        body.SetUseGravity(false);
        // Without gravity, and with height and rotation frozen, the ship can only slide in the
        // plane, so deck directions and world directions stay aligned during a test.
        body.SetConstraints(Engine::RigidbodyConstraints::FreezePositionY |
                            Engine::RigidbodyConstraints::FreezeRotation);
        Core::Raft& first =
            *GameObject::Instantiate("Rafts/Raft", position, Engine::kIdentityRotation, &root.GetTransform())
                 .GetComponent<Core::Raft>();
        std::vector<Core::SavableSystem> systems{
            Saved<Core::MovementSystem>(),
            Saved<Core::ConnectSystem>(),
            Saved<Voral::Pathfinding::GridRaft>(),
            Saved<Units::UnitSystem>(),
            Saved<Battle::CountStats>(),
            Core::SavableSystem("LegacyCommander", "Voral.Battle.LegacyCommander", "Voral.Battle"),
            Saved<Battle::BattleSystem>(),
            Core::SavableSystem("StandartCommander", "Voral.Battle.StandartCommander", "Voral.Battle")};
        if (player) {
            systems.push_back(Saved<Battle::BattleMoveLock>());
            systems.push_back(Saved<Battle::LockableBattleSystem>());
        }
        Core::Ship& ship = root.AddComponent<Core::Ship>(std::move(systems));
        // The ship's raft list is filled here explicitly, and the first tile gets index 0. Each
        // grown cell follows in the order of `cells`, which is what the raft numbers in the tests
        // refer to.
        ship.Rafts.emplace_back(&first);
        for (const auto& [x, z] : cells) {
            // Order matters: a cell must neighbour a tile that is already in place, or Grow()
            // throws. {1, 0}, {2, 0} works, the reverse does not.
            Grow(ship, x, z);
        }
        return ship;
    }

    // Bolts a loose raft on at the local cell (x, z), next to a tile of the ship that neighbours it.
    static void Grow(Core::Ship& ship, int x, int z) {
        // Tiles lie 2 units apart, so cell (1, 0) is at local (2, 0, 0). A tile counts as a
        // neighbour when its distance to the cell is 2 within 0.01, which rules out diagonal ones
        // at about 2.83.
        const Vector3 cell(2.0f * static_cast<float>(x), 0.0f, 2.0f * static_cast<float>(z));
        for (const Engine::Ref<Core::Raft>& tile : ship.Rafts) {
            const Vector3 offset = cell - tile->Position();
            if (std::abs(glm::length(offset) - 2.0f) < 0.01f) {
                // The loose raft starts 2 * 1.25 = 2.5 units from its neighbour, a little outside
                // its final place, and RaftConnect joins it on. The local offset is added to a
                // world position, so this is right only for a ship that has not been turned.
                Core::Raft& loose = MakeRaft("loose", tile->WorldPosition() + offset * 1.25f);
                ship.GetSystem<Core::ConnectSystem>().RaftConnect(*tile, loose);
                loose.Init();
                // Leaves the loop at once: the new raft has joined ship.Rafts, the very list being
                // walked, so going on could use an invalid iterator.
                return;
            }
        }
        throw std::logic_error("No neighbouring tile");
    }

    // An infantry of health kCrewHealty aboard the ship's `raft`-th tile.
    static Units::Infantry& Board(Core::Ship& ship, float damage, std::size_t raft = 0) {
        // `raft` is an index into ship.Rafts and is not checked; it must be below the number of
        // tiles built.
        Core::Raft& tile = *ship.Rafts[raft];
        Units::Infantry& unit = MakeInfantry(kCrewHealty, damage, tile.WorldPosition());
        unit.TryConnectTo(Crew(ship), tile, false);
        return unit;
    }

    static Battle::BattleSystem& Side(Core::Ship& ship) { return ship.GetSystem<Battle::BattleSystem>(); }
    static float Healty(Core::Ship& ship) { return ship.GetSystem<Battle::CountStats>().Healty(); }
    // The player's raft touches `enemy`'s.
    static void Touch(Core::Ship& player, Core::Ship& enemy) {
        player.GetSystem<Battle::LockableBattleSystem>().ConnectRaftAction(*player.Rafts.front(),
                                                                           *enemy.Rafts.front());
    }
    void Seconds(float seconds) {
        // Rounds to the nearest step, so a quotient a hair below a whole number does not lose a
        // step, as a plain cast would.
        Steps(static_cast<int>(std::lround(seconds / Engine::Time::FixedDeltaTime())));
    }
    // The tile whose container the unit stands in, or null.
    static const Core::Raft* TileOf(Core::Ship& ship, const Units::Unit& unit) {
        // Compares addresses, because a container is identified by its place in memory. A unit
        // without a container matches no slot and so gives null.
        for (const Engine::Ref<Core::Raft>& tile : ship.Rafts) {
            for (const Core::Container& slot : tile->Containers()) {
                if (&slot == unit.CurrentContainer()) {
                    return tile.Get();
                }
            }
        }
        return nullptr;
    }
};

TEST_F(Commanders, NoHealthIsLostInTheFirstSecondsOfABattle) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true);
    Core::Ship& enemy = Fighter("Enemy", Vector3(2.0f, 0.0f, 0.0f), false);
    Frames(1);
    Board(player, 30.0f);
    Board(enemy, 10.0f);
    const float playerHealty = Healty(player);
    const float enemyHealty = Healty(enemy);

    Touch(player, enemy);
    Seconds(1.28f);
    // Exact equality is intended: in the opening phase nothing may write to the health at all, so
    // there is no rounding to allow for.
    EXPECT_EQ(Healty(player), playerHealty);
    EXPECT_EQ(Healty(enemy), enemyHealty);
    EXPECT_FALSE(player.GetSystem<Battle::LegacyCommander>().IsEnable());

    // Brings the battle to about 1.38 s, just past the opening phase, where both sides must have
    // begun to lose health.
    Seconds(0.1f);
    EXPECT_LT(Healty(player), playerHealty);
    EXPECT_LT(Healty(enemy), enemyHealty);
}

struct Drain {
    float playerDamage;
    float enemyDamage;
    float playerLoss;  // per second
    float enemyLoss;
};
// GoogleTest finds this overload by its name and uses it to print the parameter, so a failing case
// shows its two damage values.
void PrintTo(const Drain& drain, std::ostream* out) {
    *out << drain.playerDamage << " against " << drain.enemyDamage;
}

class CommanderDrain : public Commanders, public testing::WithParamInterface<Drain> {};

// With 5 against 10 the player takes the larger blow, 0.2 * 10 = 2 per second, and the enemy takes
// the player's, 0.2 * 5 = 1. With 30 against 10 both lose 0.2 * 30 = 6, as the player's own damage
// is then the larger one.
TEST_P(CommanderDrain, EachSideLosesAFifthOfTheDamageItFacesPerSecond) {
    const Drain drain = GetParam();
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true);
    Core::Ship& enemy = Fighter("Enemy", Vector3(2.0f, 0.0f, 0.0f), false);
    Frames(1);
    Board(player, drain.playerDamage);
    Board(enemy, drain.enemyDamage);
    Touch(player, enemy);
    // Passes the opening phase first, so the second measured below is drained from start to end.
    Seconds(1.5f);
    const float playerHealty = Healty(player);
    const float enemyHealty = Healty(enemy);

    Seconds(1.0f);

    EXPECT_TRUE(std::isfinite(Healty(player)));
    EXPECT_NEAR(playerHealty - Healty(player), drain.playerLoss, 1e-3f);
    EXPECT_NEAR(enemyHealty - Healty(enemy), drain.enemyLoss, 1e-3f);
}

// The player's ship takes the harder of the two blows, an enemy the player's; an enemy that deals
// no damage still takes the player's and leaves the player's health a number.
INSTANTIATE_TEST_SUITE_P(Commanders, CommanderDrain,
                         testing::Values(Drain{30.0f, 10.0f, 6.0f, 6.0f}, Drain{5.0f, 10.0f, 2.0f, 1.0f},
                                         Drain{20.0f, 0.0f, 4.0f, 4.0f}, Drain{0.0f, 0.0f, 0.0f, 0.0f}));

TEST_F(Commanders, ThePlayersLossesToTwoEnemiesAddUp) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true);
    Core::Ship& first = Fighter("First", Vector3(2.0f, 0.0f, 0.0f), false);
    Core::Ship& second = Fighter("Second", Vector3(-2.0f, 0.0f, 0.0f), false);
    Frames(1);
    Board(player, 5.0f);
    Board(first, 10.0f);
    Board(second, 20.0f);
    Touch(player, first);
    Touch(player, second);
    Seconds(1.5f);
    const float playerHealty = Healty(player);
    const float firstHealty = Healty(first);

    Seconds(1.0f);

    // Each enemy hits harder than the player's 5, so both blows count in full: 0.2 * 30 = 6. The
    // player's damage is not shared out between the enemies; the first one still loses 0.2 * 5 =
    // 1.
    EXPECT_NEAR(playerHealty - Healty(player), 0.2f * (10.0f + 20.0f), 1e-3f);
    EXPECT_NEAR(firstHealty - Healty(first), 0.2f * 5.0f, 1e-3f);
}

TEST_F(Commanders, AnOpponentDestroyedMidBattleDrainsNothingMore) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true);
    Core::Ship& enemy = Fighter("Enemy", Vector3(2.0f, 0.0f, 0.0f), false);
    Frames(1);
    Board(player, 5.0f);
    Board(enemy, 10.0f);
    Touch(player, enemy);
    Seconds(1.5f);

    Engine::Object::Destroy(&enemy.GetGameObject());
    Frames(1);
    // Read after the frame that follows the destruction, so a drain in that frame is not taken for
    // one that continues.
    const float playerHealty = Healty(player);
    Seconds(0.5f);

    EXPECT_EQ(Healty(player), playerHealty);
}

TEST_F(Commanders, TheLastBattlesEndStandsEveryUnitDownAtOnceAndLeavesThemFreeToWalk) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true, {{1, 0}});
    Core::Ship& enemy = Fighter("Enemy", Vector3(6.0f, 0.0f, 0.0f), false);
    Frames(1);
    // Two units stand on the first tile and one on the second, so standing down is checked across
    // the whole deck.
    const std::vector<Units::Unit*> crew{&Board(player, 5.0f), &Board(player, 5.0f), &Board(player, 5.0f, 1)};
    Units::Unit& foe = Board(enemy, 5.0f);
    Touch(player, enemy);
    // Long enough for each unit to have picked the foe as its target. The assertions confirm this,
    // since otherwise a null target later on would mean nothing.
    Seconds(2.5f);
    for (const Units::Unit* unit : crew) {
        ASSERT_EQ(unit->CurrentTarget.Get(), &foe);
    }
    const float playerHealty = Healty(player);

    // Ended by a direct call with no steps after it, so the checks below see only what the call
    // itself has done, on both sides.
    Side(player).EndBattle(Side(enemy));

    for (Units::Unit* unit : crew) {
        EXPECT_EQ(unit->CurrentTarget.Get(), nullptr);
        EXPECT_EQ(unit->CurrentAction(), unit->IdleAction());
    }
    EXPECT_EQ(foe.CurrentTarget.Get(), nullptr);
    EXPECT_FALSE(player.GetSystem<Battle::LegacyCommander>().IsEnable());
    EXPECT_FALSE(player.GetSystem<Battle::StandartCommander>().IsEnable());
    // Half a second more shows that no commander is still at work: no health is lost and no unit
    // is given a target again.
    Seconds(0.5f);
    EXPECT_EQ(Healty(player), playerHealty);
    EXPECT_EQ(crew[0]->CurrentTarget.Get(), nullptr);

    // Sent back to the first tile, the unit from the second one walks there.
    crew[2]->MoveTo(Vector3(0.0f));
    Seconds(1.5f);
    // The tiles are centred at x = 0 and x = 2, so a value below 1 means the unit has crossed over
    // to the first one.
    EXPECT_LT(crew[2]->LocalPosition().x, 1.0f);
}

TEST_F(Commanders, TheBattlePlanWalksOnlyInfantryFartherThanFourUnitsFromTheMidpoint) {
    // Tiles at x = 0, 2, 4, 6, 8; with the enemy at x = 14 the midpoint is at x = 7.
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    Core::Ship& enemy = Fighter("Enemy", Vector3(14.0f, 0.0f, 0.0f), false);
    Frames(1);
    Units::Unit& far = Board(player, 5.0f, 0);
    Units::Unit& near = Board(player, 5.0f, 4);
    Units::Unit& foe = Board(enemy, 5.0f);
    // Already shooting, so the start of the battle walks nobody.
    far.SetAttackTarget(foe);
    near.SetAttackTarget(foe);
    // Started directly and not by a touch, which would spring the ships apart and shift the
    // midpoint. The unit at x = 0 is 7 from it, more than 4, and has to walk; the one at x = 8 is
    // 1 away and stays.
    Side(player).StartBattle(Side(enemy));
    const Core::Container* nearPlace = near.CurrentContainer();
    ASSERT_EQ(TileOf(player, far), player.Rafts[0].Get());

    player.GetSystem<Battle::StandartCommander>().UpdateBattlePlan();

    EXPECT_EQ(near.CurrentContainer(), nearPlace);
    // Three units towards the midpoint from x = 0.
    EXPECT_EQ(TileOf(player, far), player.Rafts[2].Get());
    // Being moved must not cost a unit its target.
    EXPECT_EQ(far.CurrentTarget.Get(), &foe);
    EXPECT_EQ(near.CurrentTarget.Get(), &foe);
}

TEST_F(Commanders, IdleInfantryTakeANewPlaceOnDeckEverySecond) {
    Core::Ship& ship = Fighter("Ship", Vector3(0.0f), false, {{1, 0}, {0, 1}, {1, 1}});
    Frames(1);
    Units::Unit& unit = Board(ship, 5.0f);
    // The starting place is counted, so three places mean at least two moves.
    std::set<const Core::Container*> places{unit.CurrentContainer()};

    for (int frame = 0; frame < 200; ++frame) {
        Steps(1);
        // Recorded after each step, so a moment without a container would show up as a null entry.
        // A unit has to pass from one place straight to the next.
        places.insert(unit.CurrentContainer());
    }

    EXPECT_GE(places.size(), 3u);
    EXPECT_EQ(places.count(nullptr), 0u);
}

// Tiles at (0, 0), (2, 0) and (0, 2): the cell at (2, 2) has no raft.
class PushUnit : public Commanders {
protected:
    // The base constructor has already cleared the shared state and set the seed when the ship is
    // built. The unit boards only after a frame, on the tile at (0, 0).
    PushUnit() : ship(Fighter("Ship", Vector3(0.0f), false, {{1, 0}, {0, 1}})) {
        Frames(1);
        unit = &Board(ship, 5.0f, 0);
    }

    void Push(Vector3 dir) {
        Battle::BattleToUnit::PushUnitToDir(*unit, ship.GetSystem<Voral::Pathfinding::GridRaft>(), dir);
    }

    Core::Ship& ship;
    Units::Unit* unit = nullptr;
};

TEST_F(PushUnit, AUnitMovesToAFreePlaceOnTheRaftThreeUnitsAlongTheFlattenedDirection) {
    const Core::Container* before = unit->CurrentContainer();

    // The steep height shows that the direction is flattened before it is scaled. Unflattened, the
    // unit vector would have an x of about 0.1, and three units along it would cover only 0.3,
    // still on the first tile.
    Push(Vector3(1.0f, 10.0f, 0.0f));

    EXPECT_EQ(TileOf(ship, *unit), ship.Rafts[1].Get());
    // The old place must be given up, or the deck would fill with places that nobody stands in.
    EXPECT_TRUE(before->IsEmpty());
}

TEST_F(PushUnit, OnATurnedShipAUnitIsPushedTheWayTheWorldDirectionPoints) {
    ship.GetTransform().SetRotation(Engine::Mathf::Euler(0.0f, 90.0f, 0.0f));
    // The world direction is taken from the turned ship, so it points along the deck to the second
    // tile. Used as a deck direction without being turned back, it would lead elsewhere.
    const Vector3 towardsSecondTile = ship.GetTransform().TransformDirection(Vector3(1.0f, 0.0f, 0.0f));

    Push(towardsSecondTile);

    EXPECT_EQ(TileOf(ship, *unit), ship.Rafts[1].Get());
}

TEST_F(PushUnit, AUnitStaysWhenTheRaftThereIsFullOrMissingAndNeverLeavesTheDeck) {
    const Core::Container* before = unit->CurrentContainer();
    // With each place on the target tile taken, the unit must keep its own place and not give it
    // up first.
    Fill(*ship.Rafts[1]);
    Push(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(unit->CurrentContainer(), before);

    // From (0, 2) along x lies the empty cell (2, 2).
    unit = &Board(ship, 5.0f, 2);
    before = unit->CurrentContainer();
    Push(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(unit->CurrentContainer(), before);

    // Beyond the deck's edge lies no raft: the unit keeps to its edge tile.
    Push(Vector3(0.0f, 0.0f, 1.0f));
    // Compares tiles and not containers, so a change of place within the edge tile would also be
    // accepted.
    EXPECT_EQ(TileOf(ship, *unit), ship.Rafts[2].Get());
}

TEST_F(PushUnit, AStaticUnitIsNeverPushed) {
    Units::StaticUnit& turret = MakeStaticUnit(ship.Rafts[0]->WorldPosition());
    turret.TryConnectTo(Crew(ship), *ship.Rafts[0], false);
    // Takes the place of the infantry from the constructor, so that Push() acts on the turret. The
    // push must not put the turret into a container.
    unit = &turret;

    Push(Vector3(1.0f, 0.0f, 0.0f));

    EXPECT_EQ(turret.CurrentContainer(), nullptr);
}

}  // namespace
