/*
 * Sails the game's own player vessel over loose rafts and swimmers and checks where the swimmers
 * end up, then fills and empties the vessel's single tile. CrewAtSea prepares the shared movement
 * settings and a joystick; FullDeck builds on it and keeps its own list of the hands aboard.
 * Swimmers board either by contact while sailing or by a direct TryConnectTo call. Occupancy is
 * read from the raft's containers and compared with that list, so the list has to be updated
 * whenever a hand is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/InputInjector.h"
#include "engine/input/Joystick.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/battle/CountStats.h"
#include "game/core/Container.h"
#include "game/core/MovementSystem.h"
#include "game/pathfinding/GridRaft.h"
#include "tests/units/UnitKit.h"

namespace Core = Voral::Core;
namespace Units = Voral::Units;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// The game's own player vessel, loose rafts and swimmers from the content, in a sea with physics.
class CrewAtSea : public Tests::UnitWorld {
protected:
    // GlobalLock and AreaSize are static, so a value left by an earlier test would otherwise carry
    // over into this one. They are set before a ship exists.
    CrewAtSea() {
        Core::MovementSystem::GlobalLock = false;
        Core::MovementSystem::AreaSize = 100.0f;
        GameObject::Create("Joystick").AddComponent<Engine::Joystick>();
    }
};

TEST_F(CrewAtSea, SwimmersInTheShipsPathBoardStandInContainersAtDeckHeightAndAddTheirScores) {
    // Created before the vessel, so that the error count at the end also covers loading and the
    // first frame.
    Engine::LogCapture log;
    auto& player = *GameObject::Instantiate("Vessels/Player").GetComponent<Core::Ship>();
    Frames(1);
    auto& stats = player.GetSystem<Voral::Battle::CountStats>();
    ASSERT_EQ(Crew(player).Units.size(), 3u);
    // The totals are taken before a swimmer boards; the final check adds the swimmers' scores to
    // these figures.
    const float crewHealty = stats.Healty();
    const float crewDamage = stats.Damage();
    EXPECT_EQ(player.GetSystem<Voral::Pathfinding::GridRaft>().NodeFromLocal(Vector3(0.0f)),
              player.Rafts[0].Get());

    // Two tiles first, so that the deck has room for everyone.
    GameObject::Instantiate("Rafts/LooseRaft", Vector3(0.2f, 0.0f, 4.5f));
    GameObject::Instantiate("Rafts/LooseRaft", Vector3(-0.3f, 0.0f, 8.7f));
    std::vector<Units::Unit*> swimmers;
    for (const Vector3 at :
         {Vector3(0.5f, 0.0f, 13.0f), Vector3(-0.6f, 0.0f, 15.5f), Vector3(0.1f, 0.0f, 18.0f)}) {
        swimmers.push_back(GameObject::Instantiate("Units/Swimmer", at).GetComponent<Units::Unit>());
    }
    // The rafts and swimmers lie ahead along +z, between 4.5 and 18. The stick is held forward for
    // 300 frames to reach them, then centred for 120 so that the newcomers can walk to their
    // slots.
    Engine::InputInjector::SetJoystick({0.0f, 1.0f});
    Frames(5 * 60);
    Engine::InputInjector::SetJoystick({0.0f, 0.0f});
    Frames(2 * 60);

    // One tile of its own plus two collected makes 3; three hands plus three swimmers makes 6.
    ASSERT_EQ(player.Rafts.size(), 3u);
    EXPECT_EQ(Crew(player).Units.size(), 6u);
    float scores = 0.0f;
    float damages = 0.0f;
    for (Units::Unit* swimmer : swimmers) {
        ASSERT_TRUE(swimmer->IsInit());
        EXPECT_EQ(swimmer->GetTransform().Parent(), &player.GetTransform());
        const Core::Container* container = swimmer->CurrentContainer();
        ASSERT_NE(container, nullptr);
        const Core::Raft* raft = nullptr;
        // A container does not tell which raft it belongs to here, so the raft is found by
        // comparing the addresses of the slots.
        for (const auto& listed : player.Rafts) {
            for (const Core::Container& slot : listed->Containers()) {
                if (&slot == container) {
                    raft = listed.Get();
                }
            }
        }
        ASSERT_NE(raft, nullptr);
        // The swimmer's parent is the ship and not the raft, so the raft's position is added to
        // the slot's offset before comparing with the swimmer's local position. The two tolerances
        // add up to 0.4, which leaves 0.05 to spare under the limit.
        const Vector3 slot = raft->Position() + container->Offeset;
        const Vector3 local = swimmer->LocalPosition();
        EXPECT_NEAR(local.y, 0.5f, 0.1f);
        // Sent within 0.3 of the slot, it stops within 0.1 of where it was sent.
        EXPECT_LT(glm::length(Vector3(local.x - slot.x, 0.0f, local.z - slot.z)), 0.45f);
        EXPECT_FALSE(swimmer->ContactVolume()->Enabled());
        scores += swimmer->HealtyScore;
        damages += swimmer->DamageScore;
    }
    EXPECT_FLOAT_EQ(stats.Healty(), crewHealty + scores);
    EXPECT_FLOAT_EQ(stats.Damage(), crewDamage + damages);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// The game's player vessel with a full deck: its three hands and one swimmer on its one tile.
class FullDeck : public CrewAtSea {
protected:
    // The tile can be read straight after instantiation, but the crew list is copied after one
    // frame has run. Board then adds the fourth hand; its result is not looked at here, so the
    // tests assert the count of 4 themselves.
    FullDeck()
        : player(*GameObject::Instantiate("Vessels/Player").GetComponent<Core::Ship>()),
          raft(*player.Rafts[0]) {
        Frames(1);
        for (const Engine::Ref<Units::Unit>& hand : Crew(player).Units) {
            crew.push_back(hand.Get());
        }
        Board();
    }

    // A fresh swimmer boards the player's ship on its tile.
    bool Board() {
        // Boarding is asked for directly, without sailing or contact. A refused swimmer stays in
        // the scene but is not added to the crew list.
        auto& swimmer = *GameObject::Instantiate("Units/Swimmer").GetComponent<Units::Unit>();
        if (!swimmer.TryConnectTo(Crew(player), raft, true)) {
            return false;
        }
        crew.push_back(&swimmer);
        return true;
    }

    // How many of the tile's containers hold nobody; any other must hold one of the crew.
    int FreeSlots() const {
        int free = 0;
        for (const Core::Container& slot : raft.Containers()) {
            if (slot.IsEmpty()) {
                ++free;
                continue;
            }
            // The hand is cast to the interface first, because a base part of an object may have
            // another address than the object itself.
            EXPECT_TRUE(std::any_of(crew.begin(), crew.end(), [&](const Units::Unit* hand) {
                return slot.Placable() == static_cast<const Core::IPlacable*>(hand);
            }));
        }
        return free;
    }

    // Must stay declared above the raft: members are initialised in declaration order, and the
    // raft is looked up through the player.
    Core::Ship& player;
    Core::Raft& raft;
    // Plain pointers that do not notice a destroyed unit, so tests remove the entry themselves.
    std::vector<Units::Unit*> crew;
};

TEST_F(FullDeck, ASlotIsFreeOnceItsOccupantIsGoneAloneOrWithItsWholeShip) {
    ASSERT_EQ(crew.size(), 4u);
    ASSERT_EQ(FreeSlots(), 0);

    Engine::Object::Destroy(&crew[1]->GetGameObject());
    // Once off the list, a slot that still named this hand would fail the check inside FreeSlots.
    crew.erase(crew.begin() + 1);
    Frames(1);
    EXPECT_EQ(FreeSlots(), 1);
    EXPECT_TRUE(Board());
    EXPECT_EQ(FreeSlots(), 0);

    // A beaten ship's tile drifts off while its hands go down with the hull.
    raft.Inactivate(true);
    // Detached before the ship is destroyed, as children go down with their parent and the tile is
    // still read afterwards.
    raft.GetTransform().SetParent(nullptr);
    Engine::Object::Destroy(&player.GetGameObject());
    crew.clear();
    Frames(1);
    EXPECT_EQ(FreeSlots(), 4);
}

TEST_F(FullDeck, HandsWhoseTileIsGoneHoldNoSlotAndStillDieCleanly) {
    ASSERT_EQ(Crew(player).Units.size(), 4u);
    Engine::Object::Destroy(&raft.GetGameObject());
    Frames(1);
    // Iterates over a copy: a death moves the unit from Units to DeadUnits, which would invalidate
    // iterators into the live list.
    for (const Engine::Ref<Units::Unit>& hand : std::vector(Crew(player).Units)) {
        EXPECT_EQ(hand->CurrentContainer(), nullptr);
        hand->SetHealty(0.0f);
        EXPECT_EQ(hand->CurrentContainer(), nullptr);
    }
    EXPECT_TRUE(Crew(player).Units.empty());
    EXPECT_EQ(Crew(player).DeadUnits.size(), 4u);
}

}  // namespace
