// The HUD as the content builds it: its settings kept across runs in a real store, the first-run
// money, the idle fight offer, and the Back key.
#include <gtest/gtest.h>

#include "content/ui/GameHud.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Haptics.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/balance/Money.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/VibrationUI.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::Prefs;
using Orix::TumoSDKManager;
using Voral::UI::InGameUI;

// The HUD on its own canvas over a store in a temporary folder, with the bridge and the desktop's
// simulated SDK, as the game runs.
class Hud : public Tests::PublisherFixture {
protected:
    Hud() {
        // The store has to be open before the HUD is built, since the HUD takes its saved settings
        // from it. The simulated SDK is likewise in place before the bridge is created.
        Open();
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        CreateBridge();
        hud = Tilefleet::Content::GameHud::Build();
    }
    ~Hud() override {
        // This body runs before the members are destroyed, so the store is closed before its
        // folder is deleted. Volume and recorded haptics belong to the whole process and would
        // otherwise leak into the next test.
        Engine::Storage::Close();
        Engine::AudioListener::SetVolume(1.0f);
        Engine::Haptics::ClearRecorded();
    }

    void Open() { ASSERT_TRUE(Engine::Storage::Open(folder.Path())); }
    // The store closed and opened again, as between two runs, and a new HUD on it.
    void NextRun() {
        // The old HUD's root objects go first; left in place, they would answer input and hold
        // settings alongside the new HUD.
        for (const char* root : {"EventSystem", "Canvas", "PRB_Observer", "PhoneRealButtonsObserver"}) {
            Engine::Object::Destroy(Engine::GameObject::Find(root));
        }
        // Frames pass between the destruction and the closing, so whatever the old objects do on
        // their way out still finds an open store.
        Frames();
        Engine::Storage::Close();
        Open();
        // The layout is replaced as well, because the old one refers to widgets that were just
        // destroyed.
        hud = Tilefleet::Content::GameHud::Build();
        Frames(2);
    }
    void OpenSettings() { ASSERT_TRUE(hud.settingsButton->Press()); }
    void Escape() {
        // The tap is only queued here; the frames after it deliver the key to the HUD.
        Engine::InputInjector::TapKey(Engine::KeyCode::Escape);
        Frames(2);
    }
    bool Shown(const Engine::Ref<Engine::GameObject>& panel) const {
        // The reference is tested first, so an empty one counts as hidden. A panel that is active
        // itself but lies under an inactive parent is hidden too.
        return panel && panel->ActiveInHierarchy();
    }

    Tests::TempDir folder;
    Tilefleet::Content::GameHud::Layout hud;
};

TEST_F(Hud, TheFirstStartGivesOneHundredMoneyOnceAndLaterStartsNothing) {
    Frames();
    EXPECT_EQ(Voral::Currency::Money::SoftCurrency(), InGameUI::kFirstRunMoney);
    // This stored mark is what keeps the gift from being paid again: the two runs that follow
    // leave the balance unchanged.
    EXPECT_EQ(Prefs::GetInt(InGameUI::kMoneyDefaultKey), 1);
    NextRun();
    NextRun();
    EXPECT_EQ(Voral::Currency::Money::SoftCurrency(), InGameUI::kFirstRunMoney);
}

TEST_F(Hud, SwitchesTurnedOffInTheSettingsStayOffInTheNextRun) {
    OpenSettings();
    ASSERT_TRUE(Shown(hud.settings.panel));
    // All three switches start on in a fresh store, so one press turns each of them off.
    for (const auto& toggle : {hud.settings.sound, hud.settings.vibro, hud.settings.water}) {
        ASSERT_TRUE(toggle->IsOn());
        toggle->Press();
    }
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.0f);
    NextRun();

    EXPECT_FALSE(hud.settings.sound->IsOn());
    EXPECT_FALSE(hud.settings.vibro->IsOn());
    EXPECT_FALSE(hud.settings.water->IsOn());
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.0f) << "silenced after the first physics step";
    // The stored values are inverted: 1 means switched off and 0 means on, as the sound key shows
    // after it is turned on again.
    for (const char* key : {InGameUI::kSoundKey, InGameUI::kVibroKey, InGameUI::kWaterKey}) {
        EXPECT_EQ(Prefs::GetInt(key), 1) << key;
    }
    // Switched on again, they stay on.
    OpenSettings();
    hud.settings.sound->Press();
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 1.0f);
    NextRun();
    EXPECT_TRUE(hud.settings.sound->IsOn());
    EXPECT_EQ(Prefs::GetInt(InGameUI::kSoundKey), 0);
}

TEST_F(Hud, AnyStoredSoundOtherThanOneIsOnAndSwitchingItWritesOne) {
    // Only 1 means silent, so 2 reads as on. The press then turns the sound off and replaces the 2
    // with 1.
    Prefs::SetInt(InGameUI::kSoundKey, 2);
    NextRun();
    EXPECT_TRUE(hud.settings.sound->IsOn());
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 1.0f);
    OpenSettings();
    hud.settings.sound->Press();
    EXPECT_EQ(Prefs::GetInt(InGameUI::kSoundKey), 1);
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.0f);
}

TEST_F(Hud, VibrationSwitchedOffSilencesTheButtonsHaptics) {
    Frames();
    Engine::Haptics::ClearRecorded();
    hud.settings.close->GetComponent<Voral::UI::VibrationUI>()->OnVibration();
    // With vibration still on, the call is recorded. Without this check, the zero below could
    // merely mean that the component never vibrates.
    EXPECT_EQ(Engine::Haptics::CallCount(), 1u);
    OpenSettings();
    hud.settings.vibro->Press();
    // Cleared after the switch is pressed, so that anything recorded up to then is not counted.
    Engine::Haptics::ClearRecorded();
    hud.settings.noAds->Press();
    hud.settings.close->GetComponent<Voral::UI::VibrationUI>()->OnVibration();
    EXPECT_EQ(Engine::Haptics::CallCount(), 0u);
}

TEST_F(Hud, ThePickUpBoostMultipliesAChest) {
    Frames();
    // Clears the first-run money, so the balance is the chest alone: 10 times a boost of 3 is 30.
    Voral::Currency::Money::SetSoftCurrency(0);
    hud.hud->isMoneyBuff = true;
    hud.hud->isMoneyBuffCount = 3;
    hud.hud->TakeChest(10);
    EXPECT_EQ(Voral::Currency::Money::SoftCurrency(), 30);
    EXPECT_TRUE(TumoSDKManager::isNoTouch);
}

TEST_F(Hud, TheIdleFightOfferWaitsWhileTheStartButtonIsShown) {
    Engine::GameObject& startButton = Engine::GameObject::Create("StartButton");
    hud.hud->startButton = &startButton;
    // The flag is a pending request. It stays set while the start button is active, and is cleared
    // once the panel opens.
    TumoSDKManager::isFightPanelCanShow = true;
    Frames(3);
    EXPECT_FALSE(Shown(hud.fightPanel));
    EXPECT_TRUE(TumoSDKManager::isFightPanelCanShow);

    // Hiding the start button is the only change, so the request made earlier is what opens the
    // panel now.
    startButton.SetActive(false);
    Frames();
    EXPECT_TRUE(Shown(hud.fightPanel));
    EXPECT_FALSE(TumoSDKManager::isFightPanelCanShow);
    EXPECT_TRUE(TumoSDKManager::isFristShow);
}

TEST_F(Hud, TheNoAdsButtonStaysOffInTheNextRun) {
    Frames();
    OpenSettings();
    hud.settings.noAds->Press();
    EXPECT_FALSE(hud.settings.noAds->Interactable());
    NextRun();
    // The HUD is built anew here, so the disabled state must have come from the store.
    EXPECT_FALSE(hud.settings.noAds->Interactable());
}

TEST_F(Hud, EscapeClosesOnlyTheTopmostPanelAndQuitsOnlyAfterAYes) {
    Frames();
    OpenSettings();
    // The fight offer is opened after the settings but lies beneath them, so Escape follows what
    // is on top, not what was opened last.
    hud.hud->showFightPanel();
    Escape();
    EXPECT_FALSE(Shown(hud.settings.panel)) << "the settings lie over the fight offer";
    EXPECT_TRUE(Shown(hud.fightPanel));
    EXPECT_FALSE(Shown(hud.quitPanel));
    // Each press closes one panel. Closing the last one does not raise the quit question in the
    // same press.
    Escape();
    EXPECT_FALSE(Shown(hud.fightPanel));
    EXPECT_FALSE(Shown(hud.quitPanel));
    EXPECT_FALSE(app.QuitRequested());

    // No panel left: Escape asks, a second Escape is the question's "no".
    Escape();
    EXPECT_TRUE(Shown(hud.quitPanel));
    Escape();
    EXPECT_FALSE(Shown(hud.quitPanel));
    EXPECT_FALSE(app.QuitRequested());
    // The question was just dismissed, so it is raised once more; only its "yes" requests the
    // quit.
    Escape();
    ASSERT_TRUE(hud.quitYes->Press());
    EXPECT_TRUE(app.QuitRequested());
}

}  // namespace
