/*
 * Fills the menu from Prefs and the score menu when it is shown, and swaps it for the play
 * controls when play starts. The name in Prefs is the one that counts: OnEnable creates it if
 * missing, NameEdit replaces it, and ShowName passes it to the name field or text and to the
 * ship's plate. StartScr copies the stage from the score menu first, then sets the slider and the
 * icons from that copy. Unset scene references are skipped, so a partly wired menu still works.
 */
#include "game/ui/StartScreen.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/support/SecretName.h"
#include "game/ui/InGameUI.h"
#include "game/ui/ScoreMenu.h"

namespace Voral::UI {

namespace {

constexpr int kNameDigits = 4;
// A new name's digits are 0 to 8: Range's upper end is left out.
constexpr int kNameDigitEnd = 9;

bool IsBlank(const std::string& text) {
    // An empty string counts as blank too, since all_of is true for no characters. The unsigned
    // char parameter keeps isspace from being given a negative value, which is undefined.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void StartScreen::OnEnable() {
    if (Name && IsBlank(Name->GetText())) {
        Name->SetText(kDefaultName);
    }
    SetShown(OnlyInGameUI, false);
    StartScr();
    const int level = Engine::Prefs::GetInt("Level");
    if (Clevel) {
        Clevel->SetText(std::to_string(level));
    }
    if (Nlevel) {
        Nlevel->SetText(std::to_string(level + 1));
    }
    // Runs only while no name is stored, so a random one such as Player0385 stays the same on
    // later showings.
    if (!Engine::Prefs::HasKey(kNameKey)) {
        std::string name = kDefaultName;
        for (int i = 0; i < kNameDigits; ++i) {
            name += std::to_string(Engine::Random::Range(0, kNameDigitEnd));
        }
        Engine::Prefs::SetString(kNameKey, name);
    }
    ShowName(Engine::Prefs::GetString(kNameKey));
}

void StartScreen::Start() {
    if (InGameUI::Instance != nullptr) {
        InGameUI::Instance->UpdateMoney();
    }
    if (!audio) {
        audio = GetComponent<Engine::AudioSource>();
    }
}

void StartScreen::NameEdit(const std::string& inputName) {
    // The console's secret is looked at first: it never becomes the name, the log or the field.
    if (secretName && secretName->CheckName(inputName)) {
        // Puts the stored name back over what was typed.
        ShowName(Engine::Prefs::GetString(kNameKey));
        return;
    }
    const std::string name = IsBlank(inputName) ? kDefaultName : inputName;
    Engine::Prefs::SetString(kNameKey, name);
    Engine::Log::Info(Engine::Prefs::GetString(kNameKey));
    ShowName(name);
}

void StartScreen::StartScr() {
    stage = scoreMenu ? scoreMenu->stage : 0;
    if (Progress) {
        // The cast keeps the fraction: stage 2 gives 0.4, where whole-number division would give
        // 0.
        Progress->SetValue(static_cast<float>(stage) / kStageCount);
    }
    for (int i = 0; i < kStageCount; ++i) {
        SetShown(Stages[i], i < stage);
    }
}

void StartScreen::StartGame() {
    Engine::Log::Info("StartGame");
    Orix::TumoSDKManager::isFristShow = false;
    Orix::TumoSDKManager::isCanShow = true;
    Orix::TumoSDKManager::isStart = true;
    Orix::TumoSDKManager::isNoTouch = false;
    SetShown(Loop, true);
    SetShown(Joystick, true);
    SetShown(OnlyInGameUI, true);
    SetShown(fightButton, true);
    SetShown(startButton, false);
    if (isWatch) {
        SetShown(TowerPanel, true);
    }
    SetShown(AddTowerButton, true);
    SetShown(resetButton, false);
    SetShown(DayilPanel, false);
    // Showing this object again runs OnEnable, which hides OnlyInGameUI and reads the level, stage
    // and name afresh.
    GetGameObject().SetActive(false);
}

void StartScreen::CallBossOnMenu() {
    SetShown(BossText, true);
}

void StartScreen::PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip) {
    if (audio && clip) {
        audio->PlayOneShot(clip);
    }
}

void StartScreen::ShowName(const std::string& name) {
    if (NameInput) {
        NameInput->SetTextWithoutNotify(name);
    } else if (Name) {
        Name->SetText(name);
    }
    if (Displayer) {
        Displayer->SetText(name);
    }
}

void StartScreen::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace Voral::UI
