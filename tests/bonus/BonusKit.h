#pragma once
#include <string>

#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameLayers.h"
#include "tests/publisher/PublisherFixture.h"

namespace Tests {

// The game's build list with the publisher's settings and the simulated SDK, whose videos last a
// second and are watched; a test loads the scene it looks at by build index or name.
class BonusScenes : public PublisherFixture {
protected:
    static constexpr int kGameScene = 1;
    static constexpr int kTurretScene = 2;

    BonusScenes() {
        SetPublisherSetting("simulatedSdk.rewardSeconds", 1.0);
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        Voral::Core::GameLayers::ApplyCollisionMatrix();
        app.Scenes().SetBuildList({"Startup", "Gameplay", "TurretBonus", "Base Build", "New_Bonus"});
        // A player who has been in the game scene: its first-run money is in the purse already.
        Engine::Prefs::SetInt("MoneyDefault", 1);
    }

    std::string ActiveScene() { return app.Scenes().ActiveScene().Name(); }
};

}  // namespace Tests
