/*
 * Builds vessels and rafts from their content paths and checks how they behave once frames run.
 * One test steers the player through loose rafts and lets touching do the joining, one compares
 * freshly made vessels with their data records, and one calls the connect system directly. Joined
 * rafts are judged by ship-relative positions on a lattice with a spacing of 2, and by which sides
 * stay live. The movement settings are statics shared between ships, so the fixture sets them
 * before a test creates a vessel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "content/vessels/VesselDef.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Joystick.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "game/core/ConnectSystem.h"
#include "game/core/JoystickToShip.h"
#include "game/core/MovementSystem.h"
#include "game/world/AppearanceEnemySystem.h"
#include "game/world/DeathEventSystem.h"
#include "tests/core/ShipKit.h"

namespace Core = Voral::Core;
using Engine::GameObject;
using Engine::Vector3;
using testing::ElementsAre;

namespace {

// The game's own vessels and rafts, from the content's templates and data, in a sea with physics.
class ShipAtSea : public Tests::ShipWorld {
protected:
    // The fixture is constructed anew for each test, while these statics outlive it; a lock left
    // on by an earlier test would otherwise hold the ships here still.
    ShipAtSea() {
        Core::MovementSystem::GlobalLock = false;
        Core::MovementSystem::AreaSize = 100.0f;
    }

    static Core::Ship& Vessel(const char* kind, Vector3 position = Vector3(0.0f)) {
        return *GameObject::Instantiate(std::string("Vessels/") + kind, position).GetComponent<Core::Ship>();
    }
    static Core::Raft* LooseRaft(Vector3 position, float turn = 0.0f) {
        GameObject& raft =
            GameObject::Instantiate("Rafts/LooseRaft", position, Engine::Mathf::Euler(0.0f, turn, 0.0f));
        return raft.GetComponent<Core::Raft>();
    }

    // Rounding to the nearest cell absorbs float error, so 3.9999 and 4.0 both give cell 2. It
    // expects a ship-relative position, as the lattice starts at the ship's own origin.
    static std::pair<int, int> Cell(Vector3 local) {
        return {static_cast<int>(std::lround(local.x / 2.0f)), static_cast<int>(std::lround(local.z / 2.0f))};
    }
};

TEST_F(ShipAtSea,
       APlayerSailingStraightThroughARowOfLooseRaftsBoltsEachOnOnTheLatticeWithOnlyOutwardSidesLive) {
    Engine::LogCapture log;
    GameObject::Create("Joystick").AddComponent<Engine::Joystick>();
    Core::Ship& player = Vessel("Player");
    // The rafts start off the lattice, up to 0.6 sideways and some of them turned, so the exact
    // positions checked below can only come from the joining. They are listed by growing z, the
    // order in which the ship meets them.
    const std::vector<Core::Raft*> row{LooseRaft({0.3f, 0.0f, 4.6f}), LooseRaft({-0.5f, 0.0f, 8.9f}, 90.0f),
                                       LooseRaft({0.6f, 0.0f, 13.1f}, 20.0f), LooseRaft({0.0f, 0.0f, 17.8f}),
                                       LooseRaft({-0.2f, 0.0f, 22.0f})};
    Engine::InputInjector::SetJoystick({0.0f, 1.0f});
    Frames(5 * 60);

    // This must stop the test on failure, because the loop reads Rafts[i + 1]. The extra entry is
    // the vessel's own raft at index 0, so five loose rafts make six.
    ASSERT_EQ(player.Rafts.size(), row.size() + 1);
    for (std::size_t i = 0; i < row.size(); ++i) {
        Core::Raft& raft = *row[i];
        // The list index is one behind the row index: for i = 0 the neighbour is the vessel's own
        // raft, for i = 1 it is the first raft that joined.
        Core::Raft& neighbour = *player.Rafts[i];
        EXPECT_EQ(player.Rafts[i + 1].Get(), &raft) << "raft " << i << " joined out of order";
        EXPECT_TRUE(raft.IsInit());
        EXPECT_EQ(raft.GetTransform().Parent(), &player.GetTransform());
        // Twice the front side's offset from the raft it was bolted to, turned like the ship.
        const Vector3 step = raft.Position() - neighbour.Position();
        EXPECT_NEAR(step.x, 2.0f * Side(neighbour, "Front").LocalPosition.x, 1e-4f);
        EXPECT_NEAR(step.z, 2.0f * Side(neighbour, "Front").LocalPosition.z, 1e-4f);
        // A quaternion and its negative stand for the same rotation, so the absolute dot product
        // is compared with 1. The rafts that started at 90 and 20 must have lost their turn.
        EXPECT_NEAR(std::abs(glm::dot(raft.GetTransform().LocalRotation(), Engine::kIdentityRotation)), 1.0f,
                    1e-5f);
        EXPECT_EQ(raft.GetTransform().LocalScale(), Vector3(1.0f));
    }

    // Every tile on the lattice; a side is live exactly when no tile lies beyond it.
    std::map<std::pair<int, int>, Core::Raft*> cells;
    for (const auto& raft : player.Rafts) {
        const Vector3 local = raft->Position();
        // This measures the distance to the nearest multiple of 2, whichever cell the raft is in.
        EXPECT_NEAR(local.x, 2.0f * std::round(local.x / 2.0f), 1e-4f);
        EXPECT_NEAR(local.z, 2.0f * std::round(local.z / 2.0f), 1e-4f);
        // emplace reports false when the key is already taken, which is how two rafts in one cell
        // show up.
        EXPECT_TRUE(cells.emplace(Cell(local), raft.Get()).second) << "two rafts in one cell";
    }
    for (const auto& raft : player.Rafts) {
        for (Core::RaftSide* side : raft->Sides()) {
            // Going twice the side's offset from the raft's centre lands in the next cell. With an
            // offset of 1, the front of a raft at z = 4 looks at z = 6, which is cell 3.
            const bool open = !cells.contains(Cell(raft->Position() + 2.0f * side->LocalPosition));
            EXPECT_EQ(side->IsInit(), open)
                << raft->GetGameObject().Name() << " " << side->GetGameObject().Name();
            EXPECT_EQ(side->SideCollider()->Enabled(), open);
        }
    }
    // The stick had no sideways part, so the off-centre rafts must not have pushed the ship off
    // its line while joining.
    EXPECT_NEAR(player.WorldPosition().x, 0.0f, 1e-4f);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ShipAtSea, EachVesselKindIsARigidBodyRootWithItsSavedSystemsAndOneListedTile) {
    Engine::LogCapture log;
    for (const char* kind : {"Player", "Enemy", "Boss"}) {
        const Tilefleet::Content::VesselDef* def = Tilefleet::Content::VesselDef::Find(kind);
        ASSERT_NE(def, nullptr) << kind;
        Core::Ship& ship = Vessel(kind);
        const GameObject& root = ship.GetGameObject();
        EXPECT_EQ(root.Name(), def->Name);
        EXPECT_EQ(root.Parent(), nullptr);

        const auto* body = root.GetComponent<Engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->Mass(), def->Body.Mass);
        EXPECT_EQ(body->Drag(), def->Body.Drag);
        EXPECT_FALSE(body->UseGravity());
        // What stays free is movement along x and z and turning about y, which keeps a vessel flat
        // on the sea.
        EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints::FreezePositionY |
                                           Engine::RigidbodyConstraints::FreezeRotationX |
                                           Engine::RigidbodyConstraints::FreezeRotationZ);

        EXPECT_EQ(ship.Systems().size(), def->Systems.size());
        EXPECT_TRUE(ship.HasSystem<Core::MovementSystem>());
        EXPECT_TRUE(ship.HasSystem<Core::ConnectSystem>());
        ASSERT_EQ(ship.Rafts.size(), 1u);
        EXPECT_EQ(ship.Rafts[0]->GetTransform().Parent(), &root.GetTransform());
        // Comparing two booleans checks both directions: the component is there when the data asks
        // for it and absent when it does not.
        EXPECT_EQ(root.GetComponent<Core::JoystickToShip>() != nullptr, def->Steering == "joystick");
        EXPECT_EQ(root.GetComponent<Voral::World::AppearanceEnemySystem>() != nullptr,
                  !def->ArrivalSound.empty());
    }
    // Other code finds the player's ship by its root's name.
    const GameObject* player = GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->GetComponent<Core::Ship>(), nullptr);
    // Dropping the pulses recorded so far makes the count below cover just these two frames.
    Engine::Haptics::ClearRecorded();
    Frames(2);
    EXPECT_EQ(log.ErrorCount(), 0);
    // The enemy and the boss announce themselves on their first frame; the player does not.
    const auto pulses = Engine::Haptics::Recorded();
    EXPECT_EQ(std::count_if(pulses.begin(), pulses.end(),
                            [](const auto& pulse) { return pulse.name == "Warning"; }),
              2);
}

TEST_F(ShipAtSea, AnEnemyAssembledRaftByRaftAtSpawnHasOnlyItsOuterEdgesLive) {
    Core::Ship& enemy = Vessel("Enemy", {20.0f, 0.0f, 20.0f});
    Core::ConnectSystem& connect = enemy.GetSystem<Core::ConnectSystem>();
    Core::Raft& first = *enemy.Rafts[0];
    // Relative to the enemy this raft is at (2.2, 0.3), nearest the first raft's right side. The
    // third, at (2.1, -2.4), is nearest the second's back.
    Core::Raft& second = *LooseRaft({22.2f, 0.0f, 20.3f});
    connect.RaftConnect(first, second);
    Core::Raft& third = *LooseRaft({22.1f, 0.0f, 17.6f});
    connect.RaftConnect(second, third);
    Frames(2);
    // The three rafts form an L. First and second close the sides between them, as do second and
    // third. The first raft's back and the third's left both look at the empty cell at (0, -2), so
    // they stay live.
    EXPECT_THAT(LiveSides(first), ElementsAre("Front", "Back", "Left"));
    EXPECT_THAT(LiveSides(second), ElementsAre("Front", "Right"));
    EXPECT_THAT(LiveSides(third), ElementsAre("Right", "Back", "Left"));
    EXPECT_EQ(third.Position(), Vector3(2.0f, 0.0f, -2.0f));
}

}  // namespace
