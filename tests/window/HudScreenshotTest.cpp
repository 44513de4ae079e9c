// The game scene's HUD and a fight as the window shows them, drawn offscreen.
#include <gtest/gtest.h>

#include <string>

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Platform.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balance/LevelManager.h"
#include "game/battle/BattleSystem.h"
#include "game/core/ConnectSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/ui/InGameUI.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/window/OffscreenScene.h"

namespace {

using Engine::Color;
using Tests::Share;
using Voral::Balance::LevelManager;

// The language's name as the command line takes it, and the caption its settings panel must show
// for sound.
struct Language {
    const char* name;
    const char* soundCaption;
};

// GoogleTest finds this function by its argument's type and uses it to print the parameter by name
// instead of as raw bytes.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

// The game scene from the build list in the language the command line chose.
class HudScreenshot : public Tests::PublisherFixture,
                      public testing::WithParamInterface<Language>,
                      protected Tests::OffscreenGame {
protected:
    // The language is applied before the scene loads, so the interface is built in it from the
    // start. The parse result is checked with an expectation because a fatal assertion cannot
    // return from a constructor; a failure is recorded and the setup carries on.
    HudScreenshot() {
        Tilefleet::CommandLine::Options options;
        std::string error;
        EXPECT_TRUE(Tilefleet::CommandLine::Parse({"--language", GetParam().name}, options, error)) << error;
        Tilefleet::Game::ApplyLanguage(options);
        // Scenes are loaded by their index in this list, so it has to be set before the load.
        app.Scenes().SetBuildList({"Startup", "Gameplay"});
        app.Scenes().LoadSceneNow(LevelManager::kLoseScene);
        Seconds(1.0);
    }
    // The device language is kept outside the fixture and would otherwise carry over into the next
    // test.
    ~HudScreenshot() override { Engine::Platform::ResetDeviceLanguage(); }

    // Returns the wanted text when a label under the root has exactly that text, and a placeholder
    // otherwise. Comparing strings makes a failed check print something readable.
    static std::string ShownText(const Engine::GameObject& root, const std::string& wanted) {
        for (const Engine::Text* text : root.GetComponentsInChildren<Engine::Text>(false)) {
            if (text->GetText() == wanted) {
                return wanted;
            }
        }
        return "(not shown)";
    }
};

TEST_P(HudScreenshot, TheSettingsPanelOpensOverTheStartScreenInTheChosenLanguage) {
    Engine::GameObject* button = Engine::GameObject::Find("SettingsButton");
    ASSERT_TRUE(button != nullptr && button->ActiveInHierarchy());
    // Opening the panel through its button also tests the link between the two.
    ASSERT_TRUE(button->GetComponent<Engine::Button>()->Press());
    Seconds(0.5);
    const Engine::GameObject& panel = *Voral::UI::InGameUI::Instance->SettingsMenu;
    ASSERT_TRUE(panel.ActiveInHierarchy());
    const Engine::Bitmap frame = Draw();
    // The language is part of the name, so the two runs keep separate pictures.
    Tests::KeepPicture(frame, std::string("hud_settings_") + GetParam().name);

    EXPECT_EQ(ShownText(panel, GetParam().soundCaption), GetParam().soundCaption);
    // The panel stands drawn over the middle of the screen, with light text on it.
    const Tests::PixelRegion card = Rows(panel.GetComponentInChildren<Engine::RectTransform>()->ScreenRect());
    // Text covers little of the panel, so one percent of nearly white pixels is enough to show
    // that it was drawn.
    EXPECT_GT(Share(frame, card, [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Languages, HudScreenshot,
                         testing::Values(Language{"English", "Sound"},
                                         Language{"ChineseSimplified", "声音"}));

// The first stage of a fresh game from seed 1 with the autopilot at the helm, as a headless run
// plays it.
class FightScreenshot : public Tests::PublisherFixture, protected Tests::OffscreenGame {
protected:
    FightScreenshot() {
        // The autopilot steers from the input poll, so it acts once in each frame, where a
        // player's input would be read.
        app.SetInputPoll([this] { pilot.Steer(); });
        app.Scenes().SetBuildList({"Startup", "Gameplay"});
        app.Scenes().LoadSceneNow(LevelManager::kLoseScene);
    }
    // Plays until the player's ship is in a battle, or a minute went by.
    Voral::Battle::BattleSystem* UntilABattle() {
        // 60 * 60 = 3600 frames make a minute at 60 frames a second. Looking after every single
        // frame catches the battle as soon as it begins.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Frames(1);
            Voral::Core::Ship* player = LevelManager::Player();
            // The player is looked up anew in each round and may be null, and the system is asked
            // for only once the ship is known to have it.
            if (player != nullptr && player->HasSystem<Voral::Battle::BattleSystem>()) {
                auto& battles = player->GetSystem<Voral::Battle::BattleSystem>();
                if (!battles.BattleList.empty()) {
                    return &battles;
                }
            }
        }
        return nullptr;
    }
    // Viewport coordinates run from 0 to 1 across the screen. The depth has to be checked too,
    // because a point behind the camera can still land within that range: (0.5, 0.5, -3) is
    // rejected.
    static bool OnScreen(const Engine::Camera& camera, Engine::Vector3 world) {
        const Engine::Vector3 at = camera.WorldToViewportPoint(world);
        return at.z > 0.0f && at.x > 0.0f && at.x < 1.0f && at.y > 0.0f && at.y < 1.0f;
    }

    Tilefleet::Autopilot pilot;
};

TEST_F(FightScreenshot, InTheFirstStagesFightBothShipsAndTheirPlatesAreInTheFrame) {
    Voral::Battle::BattleSystem* battles = UntilABattle();
    ASSERT_NE(battles, nullptr) << "no battle in the first minute";
    // Gives the camera and the plates a second to follow the start of the battle.
    Seconds(1.0);
    const Engine::Bitmap frame = Draw();
    Tests::KeepPicture(frame, "fight");
    const Engine::Camera& camera = *Engine::Camera::Main();
    Voral::Core::Ship& player = *LevelManager::Player();
    // The battle was found a second ago and may be over by now, so the list is checked again
    // before its first entry is read.
    ASSERT_FALSE(battles->BattleList.empty()) << "the battle ended within the second";
    // The list holds the opponents' battle systems, and each leads to its own ship.
    Voral::Battle::BattleSystem* opponent = battles->BattleList.front().Get();
    ASSERT_TRUE(opponent != nullptr && opponent->BattleShip);
    Voral::Core::Ship& enemy = *opponent->BattleShip;
    for (const Voral::Core::Ship* ship : {&player, &enemy}) {
        EXPECT_TRUE(OnScreen(camera, ship->WorldPosition())) << ship->GetGameObject().Name();
        for (const auto& raft : ship->Rafts) {
            // Empty references in the list are skipped, not counted as tiles out of view.
            if (raft) {
                EXPECT_TRUE(OnScreen(camera, raft->WorldPosition()))
                    << ship->GetGameObject().Name() << " tile";
            }
        }
    }
    // Every plate shown lies inside the screen.
    int plates = 0;
    const Engine::GameObject* holder = Engine::GameObject::Find("ShipPlates");
    ASSERT_NE(holder, nullptr);
    for (int i = 0; i < holder->ChildCount(); ++i) {
        const Engine::GameObject& plate = holder->GetChild(i);
        if (!plate.ActiveInHierarchy()) {
            continue;
        }
        const Engine::Rectangle rect = plate.GetComponent<Engine::RectTransform>()->ScreenRect();
        EXPECT_GE(rect.x, 0.0f);
        EXPECT_LE(rect.x + rect.width, static_cast<float>(kWidth));
        EXPECT_GE(rect.y, 0.0f);
        EXPECT_LE(rect.y + rect.height, static_cast<float>(kHeight));
        ++plates;
    }
    // One plate for each ship. Without this check the loop above would also pass with every plate
    // hidden.
    EXPECT_GE(plates, 2);
}

TEST_F(FightScreenshot, TheCameraWidensForAThirtyTileShipSoTheWholeDeckShowsAboveTheJoystick) {
    Seconds(1.5);
    Voral::Core::Ship& player = *LevelManager::Player();
    // On open water: a loose raft of the stage where the deck grows would be bolted on too, and
    // where the stage's rafts lie depends on every random draw of it.
    for (Voral::Core::Raft* raft : Engine::GameObject::FindObjectsOfType<Voral::Core::Raft>()) {
        // Only rafts that are not initialised are removed; the player's own tile has to stay, as
        // the deck is built on it.
        if (!raft->IsInit()) {
            Engine::Object::Destroy(&raft->GetGameObject());
        }
    }
    // The destroyed rafts get a frame to disappear before new tiles are placed.
    Frames(1);
    // A deck of 6 x 5 tiles, bolted on tile by tile as the sea's rafts would be.
    auto& connect = player.GetSystem<Voral::Core::ConnectSystem>();
    for (int x = 0; x < 6; ++x) {
        for (int z = 0; z < 5; ++z) {
            // The ship's first tile already stands in this corner, so the loops add 6 * 5 - 1 = 29
            // tiles to reach 30.
            if (x == 0 && z == 0) {
                continue;
            }
            // Each new tile is connected to the one added last, which is not always its neighbour:
            // after (0, 4) comes (1, 0). Its position is therefore measured from the first tile,
            // two world units a step, so the last one, (5, 4), lies 10 and 8 units away.
            Voral::Core::Raft& self = *player.Rafts.back();
            const Engine::Vector3 at =
                player.Rafts.front()->WorldPosition() +
                Engine::Vector3(2.0f * static_cast<float>(x), 0.0f, 2.0f * static_cast<float>(z));
            auto& loose =
                *Engine::GameObject::Instantiate("Rafts/LooseRaft", at).GetComponent<Voral::Core::Raft>();
            connect.RaftConnect(self, loose);
        }
    }
    ASSERT_GE(player.Rafts.size(), 30u);
    // The camera needs time to widen, so the picture is taken only after four seconds.
    Seconds(4.0);
    const Engine::Bitmap frame = Draw();
    Tests::KeepPicture(frame, "thirty_tiles");
    const Engine::Camera& camera = *Engine::Camera::Main();
    // The joystick takes the lower 45 % of the screen.
    for (const auto& raft : player.Rafts) {
        const Engine::Vector3 at = camera.WorldToViewportPoint(raft->WorldPosition());
        // Viewport y counts from the bottom, so a tile at 0.4 is on the screen but fails here,
        // because the joystick would cover it.
        EXPECT_TRUE(at.x > 0.0f && at.x < 1.0f && at.y > 0.45f && at.y < 1.0f)
            << "tile at " << at.x << ", " << at.y;
    }
}

}  // namespace
