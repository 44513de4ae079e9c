#include <gtest/gtest.h>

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
    CrewAtSea() {
        Core::MovementSystem::GlobalLock = false;
        Core::MovementSystem::AreaSize = 100.0f;
        GameObject::Create("Joystick").AddComponent<Engine::Joystick>();
    }
};

TEST_F(CrewAtSea, SwimmersInTheShipsPathBoardStandInContainersAtDeckHeightAndAddTheirScores) {
    Engine::LogCapture log;
    auto& player = *GameObject::Instantiate("Vessels/Player").GetComponent<Core::Ship>();
    Frames(1);
    auto& stats = player.GetSystem<Voral::Battle::CountStats>();
    ASSERT_EQ(Crew(player).Units.size(), 3u);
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
    Engine::InputInjector::SetJoystick({0.0f, 1.0f});
    Frames(5 * 60);
    Engine::InputInjector::SetJoystick({0.0f, 0.0f});
    Frames(2 * 60);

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
        for (const auto& listed : player.Rafts) {
            for (const Core::Container& slot : listed->Containers()) {
                if (&slot == container) {
                    raft = listed.Get();
                }
            }
        }
        ASSERT_NE(raft, nullptr);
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

}  // namespace
