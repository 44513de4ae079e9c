#pragma once
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace Engine

namespace Voral::UI {

// The game scene's heads-up display: the money counter and the money boost of pick-ups, the
// settings panel with its sound, vibration and water switches kept in Prefs, the first-run money
// gift, the idle fight offer the publisher bridge asks for, the star time, the terms pages and the
// buttons that open the reward panels.
class InGameUI : public Engine::Component {
public:
    static constexpr const char* kSoundKey = "Sound";
    static constexpr const char* kVibroKey = "Vibro";
    static constexpr const char* kWaterKey = "Water";
    static constexpr const char* kAdsKey = "Ads";
    static constexpr const char* kMoneyDefaultKey = "MoneyDefault";
    static constexpr int kFirstRunMoney = 100;

    static inline InGameUI* Instance = nullptr;

    Engine::Ref<Engine::Text> MoneyText;
    Engine::Ref<Engine::GameObject> SettingsMenu;
    Engine::Ref<Engine::Button> AdsButton;
    // Each runs its handler below on every change of its value, also when code switches it.
    Engine::Ref<Engine::Toggle> Sound;
    Engine::Ref<Engine::Toggle> Vibro;
    Engine::Ref<Engine::Toggle> WaterToggle;
    // Two renderings of the water, switched together.
    std::array<Engine::Ref<Engine::GameObject>, 2> Water;
    // Covers the screen while the ad facade reports a loading advertisement.
    Engine::Ref<Engine::GameObject> AdsLoadingObject;
    Engine::Event<> OnSettingsOpened;
    Engine::Event<> OnSettingsClosed;
    bool isMoneyBuff = false;
    int isMoneyBuffCount = 1;
    Engine::Ref<Engine::GameObject> fightPanel;
    Engine::Ref<Engine::GameObject> TowerPanel;
    Engine::Ref<Engine::GameObject> DayRewardPanel;
    // While it is shown the idle fight offer waits.
    Engine::Ref<Engine::GameObject> startButton;
    // Named in the log when the settings close.
    Engine::Ref<Engine::GameObject> Ad;
    // Taken from this object on creation.
    Engine::Ref<Engine::AudioSource> audio;

    InGameUI();
    ~InGameUI() override;

    // Puts the stored settings on the switches and the volume, and gives the first-run money.
    void Awake() override;
    // Shows the idle fight offer when the bridge says it is due and the start screen is gone.
    void Update() override;

    // Shows the current soft currency.
    void UpdateMoney();
    // Pays a money chest of `count`, boosted while the money buff is on; the balance stops at the
    // largest int.
    void TakeChest(int count);
    void SoundChange();
    void VibroChange();
    void BeauityWater();
    void SettingsOpen();
    void SettingsClose();
    // A rewarded video whose reward starts the bridge's star time.
    void StarTime();
    // An interstitial, then the game scene again.
    void ReturnGame();
    void NoAds();
    // The first and the second terms page in the browser.
    void OpenUrl();
    void openUrl();
    void oppo1();
    void showFightPanel();
    void showDayRewardPanel();
    void showAddTowerPanel();
    // Play begins: the HUD's own menu controls go.
    void StartGame();
    void PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip);
    void messadsAction() {}
    void Reset() {}
    void Oppo() {}

private:
    void ShowLoadingCover(bool shown);
    // The master volume goes to 0 after the next physics step, once the scene's sources are up.
    Engine::Routine SilenceAfterPhysicsStep();
    static void Show(const Engine::Ref<Engine::GameObject>& object, bool shown);
    static void ToggleOff(const Engine::Ref<Engine::Toggle>& toggle, const char* key);
};

}  // namespace Voral::UI
