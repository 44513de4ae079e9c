// The ships' name plates, the camera group that frames the player's ship and its battles, and the
// sounds and pulses of the player's actions, on the game's own vessels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/vessels/ShipPlateBuilder.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/world/BattleSounder.h"
#include "game/world/CameraSystem.h"
#include "game/world/ShipDisplayer.h"
#include "game/world/VibroMaster.h"
#include "tests/core/ShipKit.h"

using Engine::GameObject;
using Engine::Vector3;
using Voral::Utility::ShipDisplayer;

namespace {

// A camera 30 up looking straight down, a plate holder on the HUD and a ship with one tile.
class Plate : public Tests::ShipWorld {
protected:
    // The holder is tagged here, before any plate is built, because a plate looks for that tag
    // when it joins its ship.
    Plate() {
        GameObject& eye = GameObject::Create("Main Camera");
        eye.SetTag(Engine::Camera::kMainCameraTag);
        eye.GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
        eye.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetPixelSize(540, 960);
        GameObject::Create("ShipPlates").SetTag(ShipDisplayer::kHolderTag);
        MakeRaft("a", Vector3(0.0f), &ship);
    }
    ShipDisplayer& Build() { return Tilefleet::Content::ShipPlateBuilder::Build(ship.GetGameObject(), true); }
    // The world point at viewport (x, y) on the sea.
    Vector3 SeaAt(float x, float y) const { return camera->ViewportToWorldPoint({x, y, 30.0f}); }
    static bool Shown(const Engine::Ref<GameObject>& object) { return object->ActiveSelf(); }

    Engine::Camera* camera;
    // Made by its initialiser before the constructor body runs, which is why the body can already
    // hang a raft on it.
    Voral::Core::Ship& ship = MakeShip();
};

TEST_F(Plate, AShipAtTheScreenCentreHasItsPlateAboveItWithItsNumbers) {
    ShipDisplayer& plate = Build();
    // Fractions chosen to tell rounding from cutting off: 41.6 must read 42, and 7.2 must read 7.
    plate.HealtyData = 41.6f;
    plate.DamageData = 7.2f;
    Steps(1);

    // Points are measured from the screen's centre, so a centred ship gives x = 0. The plate sits
    // 307.2 pixels higher, 0.32 of the 960-pixel height.
    EXPECT_NEAR(plate.PointOnCamera().x, 0.0f, 1e-3f);
    EXPECT_NEAR(plate.PointOnCamera().y, 307.2f, 1e-2f);
    EXPECT_NEAR(plate.GetTransform().LocalPosition().y, 307.2f, 1e-2f) << "placed at once on joining";
    EXPECT_EQ(plate.GetTransform().Parent(),
              &GameObject::FindWithTag(ShipDisplayer::kHolderTag)->GetTransform());
    EXPECT_TRUE(Shown(plate._statsObject));
    EXPECT_FALSE(Shown(plate._distanceObject));
    EXPECT_EQ(plate._healtyText->GetText(), "42");
    EXPECT_EQ(plate._damageText->GetText(), "7");
    // Only the start of the name is fixed: rfind with position 0 matches a prefix and leaves
    // whatever follows free.
    EXPECT_EQ(plate._nameText->GetText().rfind("玩家", 0), 0u);
}

TEST_F(Plate, AShipFarToTheLeftPinsThePlateToTheEdgeAndShowsTheDistanceOfTheStepBefore) {
    ShipDisplayer& plate = Build();
    // A first step with the ship in the centre gives the plate an earlier offset, which the next
    // step's distance text still shows.
    Steps(1);
    ship.GetTransform().SetPosition(SeaAt(-0.3f, 0.5f));
    Steps(1);

    // The ship is beyond the left edge, so x is held at -378, which is 0.7 of the 540-pixel width.
    EXPECT_NEAR(plate.PointOnCamera().x, -378.0f, 1e-2f);
    EXPECT_FALSE(Shown(plate._statsObject));
    EXPECT_TRUE(Shown(plate._distanceObject));
    EXPECT_EQ(plate._distanceText->GetText(), "2m") << "the centred step's offset (0, 0.16)";
    Steps(1);
    // Viewport x of -0.3 lies 0.8 left of the centre at 0.5. That offset reaches the text one step
    // later, as 8m.
    EXPECT_EQ(plate._distanceText->GetText(), "8m");
    // Pointing left: atan2 of about pi times 57.2, just short of half a turn either way.
    const float turned = plate._distanceRect->GetTransform().LocalEulerAngles().z;
    // Pi times 57.2 is about 179.7 degrees, so the expected gap to half a turn is about 0.3. The
    // absolute value accepts 179.7 as well as 180.3, the wrapped form of -179.7.
    EXPECT_NEAR(std::fabs(turned - 180.0f), 180.0f - 180.0f * 57.2f / 57.29578f, 0.05f);
}

TEST_F(Plate, TheAnchorIsTheCentreOfTheShipsRaftsAndTheShipWithoutRaftsItself) {
    ShipDisplayer& plate = Build();
    Steps(1);
    Voral::Core::Raft& first = *ship.Rafts[0];
    Voral::Core::Raft& added = MakeRaft("b", Vector3(2.0f, 0.0f, 0.0f), &ship);
    // The plate is told of the new raft directly. Rafts at x = 0 and x = 2 then give an anchor at
    // 1.
    plate.ConnectRaftAction(first, added);
    EXPECT_NEAR(plate.Anchor().x, 1.0f, 1e-4f);

    // An average over no rafts would divide by zero, so the checks look for finite numbers, first
    // in the anchor and then after a whole step.
    ship.Rafts.clear();
    const Vector3 anchor = plate.Anchor();
    EXPECT_TRUE(std::isfinite(anchor.x) && std::isfinite(anchor.y) && std::isfinite(anchor.z));
    Steps(1);
    EXPECT_TRUE(std::isfinite(plate.PointOnCamera().x));
}

TEST_F(Plate, APlateWithoutAHolderInTheSceneFailsToJoin) {
    Engine::Object::Destroy(GameObject::FindWithTag(ShipDisplayer::kHolderTag));
    // Destruction takes effect at the end of a frame, so without this one the holder could still
    // be found.
    Frames(1);
    ShipDisplayer& plate = Build();
    // Building the plate succeeds without a holder; joining is what fails. Init is called by hand
    // so that the exception can be caught here.
    EXPECT_EQ(Tests::ThrownMessage([&] { plate.Init(ship); }),
              "No object that hold ship text. Add object in canvas with tag -HolderStats-");
}

TEST_F(Plate, APlateClearedAwayLeavesItsShipsSystems) {
    ShipDisplayer& plate = Build();
    Steps(1);
    // Converted to the interface type that the ship's list holds. After the clearing it serves
    // only for comparison and is not dereferenced.
    const Voral::Core::IShipSystem* joined = &plate;
    ASSERT_NE(std::find(ship.Systems().begin(), ship.Systems().end(), joined), ship.Systems().end());

    // The ship is switched off before the event is raised, since the plate is to be cleared
    // because its ship is no longer active.
    ship.GetGameObject().SetActive(false);
    ShipDisplayer::OnClearCheckEvent.Raise();
    Frames(1);

    EXPECT_EQ(std::find(ship.Systems().begin(), ship.Systems().end(), joined), ship.Systems().end());
    EXPECT_FALSE(ship.HasSystem<ShipDisplayer>());
}

// The game's own player and enemy vessels, a silent audio backend, the "Vibro" setting put back.
class PlayerFeedback : public Tests::ShipWorld {
protected:
    PlayerFeedback() {
        auto silent = std::make_unique<Engine::SilentAudioBackend>();
        Engine::AudioBackend::Install(std::move(silent));
        // The player member is built before this body runs, so emptying the record here also drops
        // any pulse from its creation.
        Engine::Haptics::ClearRecorded();
    }
    ~PlayerFeedback() override {
        Engine::Prefs::DeleteKey(Voral::World::VibroMaster::kVibroKey);
        Engine::AudioBackend::Install(nullptr);
    }
    // The kind completes a template name, so "Enemy" instantiates "Vessels/Enemy". The template
    // must carry a Ship on its root object, because the result is dereferenced at once.
    Voral::Core::Ship& Vessel(const char* kind, Vector3 position) {
        GameObject& root = GameObject::Instantiate(std::string("Vessels/") + kind, position);
        return *root.GetComponent<Voral::Core::Ship>();
    }
    static Voral::Battle::BattleSystem& Side(Voral::Core::Ship& ship) {
        return ship.GetSystem<Voral::Battle::BattleSystem>();
    }
    // Searches the player's children on each call, so it reports the state at that moment.
    bool BattleLoopOn() { return player.GetComponentInChildren<Voral::World::BattleSounder>()->IsPlaying(); }

    Voral::Core::Ship& player = Vessel("Player", Vector3(0.0f));
};

struct VibroCase {
    int vibro;
    bool pulses;
};
class PlayerPulses : public PlayerFeedback, public testing::WithParamInterface<VibroCase> {};

TEST_P(PlayerPulses, TheCrewBoardingAndABattlePulseOnlyWhileVibrationIsOn) {
    // The player already exists when this is stored, so the setting must be read later than the
    // vessel's creation to have an effect.
    Engine::Prefs::SetInt(Voral::World::VibroMaster::kVibroKey, GetParam().vibro);
    Voral::Core::Ship& enemy = Vessel("Enemy", Vector3(30.0f, 0.0f, 0.0f));
    Frames(2);
    Side(player).StartBattle(Side(enemy));
    // One comparison serves both cases: with pulses expected the record must not be empty,
    // otherwise it must be.
    EXPECT_EQ(Engine::Haptics::Recorded().empty(), !GetParam().pulses);
}

INSTANTIATE_TEST_SUITE_P(Values, PlayerPulses, testing::Values(VibroCase{0, true}, VibroCase{1, false}));

TEST_F(PlayerFeedback, TheBattleLoopPlaysUntilTheLastOfThreeBattlesEnds) {
    Voral::Core::Ship& a = Vessel("Enemy", Vector3(30.0f, 0.0f, 0.0f));
    Voral::Core::Ship& b = Vessel("Enemy", Vector3(-30.0f, 0.0f, 0.0f));
    Voral::Core::Ship& c = Vessel("Enemy", Vector3(0.0f, 0.0f, 30.0f));
    Frames(2);
    // All three battles start within the same frame, so they overlap and the loop has several
    // reasons to keep playing.
    for (Voral::Core::Ship* enemy : {&a, &b, &c}) {
        Side(player).StartBattle(Side(*enemy));
    }
    EXPECT_FALSE(BattleLoopOn()) << "the din waits for the crews to engage";
    // Long enough for the crews to engage. This check stops the test, because the later ones mean
    // nothing if the loop never began.
    app.RunSeconds(1.4);
    ASSERT_TRUE(BattleLoopOn());

    Side(player).EndBattle(Side(a));
    Side(player).EndBattle(Side(b));
    // Two of three battles are over and the third must keep the loop alive. No time runs between
    // these calls, so the loop has to stop within the last EndBattle itself.
    EXPECT_TRUE(BattleLoopOn());
    Side(player).EndBattle(Side(c));
    EXPECT_FALSE(BattleLoopOn());
}

TEST_F(PlayerFeedback, ABattleOverOrAShipDisabledBeforeTheCrewsEngageStartsNoLoop) {
    Voral::Core::Ship& enemy = Vessel("Enemy", Vector3(30.0f, 0.0f, 0.0f));
    Frames(2);
    Side(player).StartBattle(Side(enemy));
    Side(player).EndBattle(Side(enemy));
    // Longer than the 1.4 seconds that suffice for the loop to start in the test above, so a start
    // left pending would be heard.
    app.RunSeconds(1.5);
    EXPECT_FALSE(BattleLoopOn()) << "ended";

    // The same two ships fight again, this time with the battle left open, so only disabling the
    // player can prevent the loop.
    Side(player).StartBattle(Side(enemy));
    player.Disable();
    app.RunSeconds(1.5);
    EXPECT_FALSE(BattleLoopOn()) << "disabled";
}

TEST_F(PlayerFeedback, TheCameraGroupFadesNewRaftsInAndFramesAnEnemyOnlyDuringItsBattle) {
    Voral::Core::Ship& enemy = Vessel("Enemy", Vector3(30.0f, 0.0f, 0.0f));
    Frames(2);
    Engine::CameraTargetGroup& group = player.GetSystem<Voral::World::CameraSystem>().GetGroup();
    // The player's vessel starts with one member in the group, so the raft added below must appear
    // at index 1.
    ASSERT_EQ(group.MemberCount(), 1);
    Voral::Core::Raft& added = MakeRaft("b", Vector3(2.0f, 0.0f, 0.0f), &player);
    player.GetSystem<Voral::World::CameraSystem>().ConnectRaftAction(*player.Rafts[0], added);
    // A new raft joins with no weight, so the framing does not jump. After 25 fixed steps it
    // counts in full.
    EXPECT_FLOAT_EQ(group.GetMember(1).weight, 0.0f);
    EXPECT_FLOAT_EQ(group.GetMember(1).radius, 5.0f);
    Steps(25);
    EXPECT_FLOAT_EQ(group.GetMember(1).weight, 1.0f);

    Side(player).StartBattle(Side(enemy));
    // Two rafts and the enemy make three, with the enemy last at index 2.
    ASSERT_EQ(group.MemberCount(), 3);
    EXPECT_EQ(group.GetMember(2).GetTarget(), &enemy.GetTransform());
    // During a battle the radius of every member is 1 instead of 5, the rafts' as well as the
    // enemy's.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(group.GetMember(i).radius, 1.0f) << i;
    }
    Side(player).EndBattle(Side(enemy));
    // Ending the battle removes the enemy and gives the first raft its radius of 5 back.
    EXPECT_EQ(group.MemberCount(), 2);
    EXPECT_FLOAT_EQ(group.GetMember(0).radius, 5.0f);
}

}  // namespace
