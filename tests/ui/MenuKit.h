/*
 * Sets up the game's score menu and start screen for tests, wired to a player's ship, a
 * localization manager and a simulated publisher SDK. A test calls Build once before anything
 * else, since the player pointer is null and the layouts are unfilled until then. It then shows a
 * result, lets time pass and reads the ship's modifiers or counts SDK requests in a captured log.
 */
#pragma once
#include <string>

#include "content/ui/LanguageFiles.h"
#include "content/ui/ScoreMenuBuilder.h"
#include "content/ui/StartScreenBuilder.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/battle/CountStats.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/ui/ScoreMenu.h"
#include "game/ui/StartScreen.h"
#include "game/ui/UpgradeEndStage.h"
#include "game/units/ShipStats.h"
#include "game/units/UnitSystem.h"
#include "tests/publisher/PublisherFixture.h"

namespace Tests {

// The game's menus as the content builds them on a canvas, with the player's ship (crew,
// statistics and modifiers), the scene's localization from data/lang, the SDK bridge and the
// simulated SDK (its videos last `rewardSeconds` and are watched).
class MenuWorld : public PublisherFixture {
protected:
    // The device language and the time scale are global, so they are put back here; otherwise one
    // test's values would carry over into the next.
    ~MenuWorld() override {
        Engine::Platform::ResetDeviceLanguage();
        Engine::Time::SetTimeScale(1.0f);
    }

    // The order matters: the reward length is set before the SDK's options are read from the
    // current settings, and the language before the localization manager is added. The start
    // screen is built after the score menu because it takes a pointer to it.
    void Build(const std::string& language = "English", double rewardSeconds = 1.0) {
        Engine::Platform::SetDeviceLanguage(language);
        SetPublisherSetting("simulatedSdk.rewardSeconds", rewardSeconds);
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        CreateBridge();
        using Voral::Core::ShipSystemRegistry;
        player = &Engine::GameObject::Create("Player").AddComponent<Voral::Core::Ship>(
            std::vector<Voral::Core::SavableSystem>{
                Voral::Core::SavableSystem(ShipSystemRegistry::TypeOf<Voral::Units::UnitSystem>()),
                Voral::Core::SavableSystem(ShipSystemRegistry::TypeOf<Voral::Battle::CountStats>()),
                Voral::Core::SavableSystem(ShipSystemRegistry::TypeOf<Voral::Units::ShipStats>())});
        result = Tilefleet::Content::ScoreMenuBuilder::Build(canvasObject);
        start =
            Tilefleet::Content::StartScreenBuilder::Build(canvasObject, result.menu.Get(), nullptr, nullptr);
        result.deals->SetPlayer(player);
        result.deals->SetStartScreen(start.screen.Get());
        start.screen->Player = player;
        Tilefleet::Content::LanguageFiles::AddManager(Engine::GameObject::Create("Localization"));
        // Runs frames so that the new objects have been updated before the test acts on them.
        Frames(2);
    }

    // Shows the menu after a won or lost stage, as the level manager does.
    void ShowResult(bool won, int stage) {
        Voral::UI::ScoreMenu& menu = *result.menu;
        // Switched off first, so that switching it on below is a real change even when the menu is
        // already showing. The outcome and the stage are set in between, ready for whatever runs
        // on activation.
        menu.GetGameObject().SetActive(false);
        menu.Win = won;
        menu.Lose = !won;
        menu.stage = stage;
        menu.GetGameObject().SetActive(true);
        menu.SetStats(*player);
    }
    // Long enough for either scenario to end.
    void PlayScenario() { Seconds(3.0); }

    float HealtyMod() const { return player->GetSystem<Voral::Battle::CountStats>().HealtyMod(); }
    float DamageMod() const { return player->GetSystem<Voral::Battle::CountStats>().DamageMod(); }
    // Counts by log text, so the capture has to exist before the requests are made.
    static int Requests(const Engine::LogCapture& log, const char* method) {
        return log.Count(std::string("SimulatedPublisherSdk: ") + method);
    }

    // Declared before canvas, whose initializer uses it; members are initialized in declaration
    // order.
    Engine::GameObject& canvasObject = Engine::GameObject::Create("Canvas");
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Voral::Core::Ship* player = nullptr;
    Tilefleet::Content::ScoreMenuLayout result;
    Tilefleet::Content::StartScreenLayout start;
};

}  // namespace Tests
