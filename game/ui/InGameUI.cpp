/*
 * Connects the HUD's buttons, switches and panels to saved preferences, audio, money and the ad
 * bridge. Awake restores the saved state and grants the first-run money. After that, handlers
 * change the preferences, while Update watches a flag on TumoSDKManager for a request to show the
 * fight panel. For sound, vibration and water a stored 1 means off.
 */
#include "game/ui/InGameUI.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/platform/Browser.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/balance/CurrencyMath.h"
#include "game/balance/Money.h"
#include "game/publisher/AdvertManager.h"
#include "game/publisher/TumoSDKManager.h"

namespace Voral::UI {

namespace {
using Engine::Prefs;
using Orix::TumoSDKManager;

constexpr int kGameScene = 1;
constexpr int kSettingsTemplatePosition = 1;
constexpr const char* kSettingsTemplateClose = "2";
constexpr const char* kTermsPagesSetting = "ui.termsPages";

// Flips a 0/1 setting: 1 when it was not 1, else 0.
int Flipped(const char* key) {
    return Prefs::GetInt(key) != 1 ? 1 : 0;
}

void OpenTermsPage(std::size_t index) {
    const std::vector<std::string> pages = Engine::Settings::Current().GetStringList(kTermsPagesSetting);
    // The index counts from 0 but the message from 1: a missing second page is reported as page 2.
    if (index >= pages.size()) {
        Engine::Log::Error("InGameUI: no terms page " + std::to_string(index + 1) + " in the settings");
        return;
    }
    Engine::Browser::OpenUrl(pages[index]);
}
}  // namespace

InGameUI::InGameUI() {
    Instance = this;
}

InGameUI::~InGameUI() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void InGameUI::Awake() {
    // One cover per scene: the last HUD made answers the facade.
    Ads::AdvertManager::OnLoadScreenStateChange.Clear();
    Ads::AdvertManager::OnLoadScreenStateChange.Add(this, &InGameUI::ShowLoadingCover);
    if (Prefs::GetInt(kAdsKey) == 1 && AdsButton) {
        AdsButton->SetInteractable(false);
    }
    if (Prefs::GetInt(kSoundKey) == 1) {
        // The switch's own handler flips the key; the stored value is put back after it.
        ToggleOff(Sound, kSoundKey);
        // SoundChange, run as the switch's handler, sees the stored 1 and sets the volume to 1.
        // Muting after the next physics step gives silence the last word.
        StartRoutine(SilenceAfterPhysicsStep());
    } else {
        Engine::AudioListener::SetVolume(1.0f);
    }
    if (Prefs::GetInt(kVibroKey) == 1) {
        ToggleOff(Vibro, kVibroKey);
    }
    Instance = this;
    audio = GetComponent<Engine::AudioSource>();
    Engine::Log::Info(std::to_string(Engine::AudioListener::Volume()));
    Engine::Log::Info("PP" + std::to_string(Prefs::GetInt(kSoundKey)));
    // If BeauityWater handles the switch, it swaps the water objects and writes 0; ToggleOff then
    // stores 1 again, so the key matches what is shown.
    if (Prefs::GetInt(kWaterKey) == 1) {
        ToggleOff(WaterToggle, kWaterKey);
    }
    // 0 marks a player who has not had the starting money; storing 1 keeps later scenes from
    // granting it again.
    if (Prefs::GetInt(kMoneyDefaultKey) == 0) {
        Currency::Money::AddSoftCurrency(kFirstRunMoney);
        UpdateMoney();
        Prefs::SetInt(kMoneyDefaultKey, 1);
    }
}

void InGameUI::ToggleOff(const Engine::Ref<Engine::Toggle>& toggle, const char* key) {
    if (toggle) {
        toggle->SetIsOn(false);
    }
    Prefs::SetInt(key, 1);
}

Engine::Routine InGameUI::SilenceAfterPhysicsStep() {
    co_await Engine::WaitForFixedUpdate{};
    Engine::AudioListener::SetVolume(0.0f);
}

void InGameUI::Update() {
    // An unset start button counts as hidden, so it cannot hold the panel back.
    const bool startShown = startButton && startButton->ActiveInHierarchy();
    if (TumoSDKManager::isFightPanelCanShow && !startShown) {
        Show(fightPanel, true);
        // Clearing the request makes it open the panel once, not on every frame.
        TumoSDKManager::isFightPanelCanShow = false;
        TumoSDKManager::isFristShow = true;
    }
}

void InGameUI::UpdateMoney() {
    if (MoneyText) {
        MoneyText->SetText(std::to_string(Currency::Money::SoftCurrency()));
    }
}

void InGameUI::TakeChest(int count) {
    TumoSDKManager::isNoTouch = true;
    // isMoneyBuffCount is the factor and applies only while isMoneyBuff is set; otherwise the
    // count is added as it is.
    Currency::Money::AddSoftCurrency(isMoneyBuff ? Currency::CurrencyMath::Multiply(count, isMoneyBuffCount)
                                                 : count);
    UpdateMoney();
}

void InGameUI::SoundChange() {
    const int old = Prefs::GetInt(kSoundKey);
    Prefs::SetInt(kSoundKey, old != 1 ? 1 : 0);
    // The volume follows the value before the flip: an old 1 was muted, so the volume becomes 1,
    // and anything else gives 0.
    Engine::AudioListener::SetVolume(old == 1 ? 1.0f : 0.0f);
}

void InGameUI::VibroChange() {
    Prefs::SetInt(kVibroKey, Flipped(kVibroKey));
}

void InGameUI::BeauityWater() {
    // Both objects are needed for the swap. Each flag is inverted, so one shown and one hidden
    // trade places, while two shown would both vanish.
    if (Water[0] && Water[1]) {
        for (const Engine::Ref<Engine::GameObject>& water : Water) {
            water->SetActive(!water->ActiveSelf());
        }
    }
    // A value other than 0 becomes 0, whereas Flipped turns a value other than 1 into 1.
    const int value = Prefs::GetInt(kWaterKey) == 0 ? 1 : 0;
    Prefs::SetInt(kWaterKey, value);
    Engine::Log::Info("Swotch water " + std::to_string(value));
}

void InGameUI::SettingsOpen() {
    Show(SettingsMenu, true);
    OnSettingsOpened.Raise();
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->showTemplateAd(kSettingsTemplatePosition);
    }
}

void InGameUI::SettingsClose() {
    Show(SettingsMenu, false);
    OnSettingsClosed.Raise();
    Engine::Log::Info(std::string("物体为") + (Ad ? Ad->Name() : std::string("null")));
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->closeTemplateAd(kSettingsTemplateClose);
    }
}

void InGameUI::StarTime() {
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->ShowReward("", [] {
            // Looked up again because the reward may arrive after the manager that started it is
            // gone.
            if (TumoSDKManager* live = TumoSDKManager::Instance()) {
                live->GetStar = true;
            }
        });
    }
}

void InGameUI::ReturnGame() {
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->ShowInterstitial("");
    }
    Engine::SceneManager::Current().LoadScene(kGameScene);
    Engine::Log::Info("Reset");
}

void InGameUI::NoAds() {
    Prefs::SetInt(kAdsKey, 1);
    if (AdsButton) {
        AdsButton->SetInteractable(false);
    }
}

void InGameUI::OpenUrl() {
    OpenTermsPage(0);
}

void InGameUI::openUrl() {
    OpenTermsPage(1);
}

void InGameUI::oppo1() {
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->GotoOppoMsater();
    }
}

void InGameUI::showFightPanel() {
    Show(fightPanel, true);
}

void InGameUI::showDayRewardPanel() {
    Show(DayRewardPanel, true);
}

void InGameUI::showAddTowerPanel() {
    Show(TowerPanel, true);
}

void InGameUI::StartGame() {
    GetGameObject().SetActive(false);
}

void InGameUI::PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip) {
    if (audio) {
        audio->PlayOneShot(clip);
    }
}

void InGameUI::ShowLoadingCover(bool shown) {
    Show(AdsLoadingObject, shown);
}

// Shared by the panel methods so that an unset panel is skipped.
void InGameUI::Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace Voral::UI
