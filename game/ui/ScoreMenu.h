#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Voral::Core {
class Ship;
}

namespace Voral::UI {

class UpgradeEndStage;

// The panel shown over the sea at the end of every stage. The level manager sets Win or Lose and
// the stage, shows the panel (SetActive on its object) and hands it the player's ship; the panel
// then plays its win or loss scenario: stage icons and progress, sounds and a haptic pulse, the
// title, the reward block for the next step, and the stage's advertisement.
class ScoreMenu : public Engine::Component {
public:
    static constexpr int kStageCount = 5;
    static constexpr const char* kLevelsVauleKey = "LevelsVaule";
    static constexpr const char* kRateUsKey = "RateUs";
    static constexpr const char* kLastOpenKey = "LastOpen";
    // "LastOpen" as written: ISO 8601 local time to the second.
    static constexpr const char* kLastOpenFormat = "yyyy-MM-ddTHH:mm:ss";

    bool Win = false;
    bool Lose = false;
    // Won: the stage just finished, 1 to 5. Lost: the stages finished before the lost one, 0 to 4.
    int stage = 0;
    // A video reward was taken on this showing of the panel.
    bool isGetBonus = false;

    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::GameObject> win;
    Engine::Ref<Engine::GameObject> lose;
    Engine::Ref<Engine::Text> Clevel;
    Engine::Ref<Engine::Text> Nlevel;
    Engine::Ref<Engine::Text> Score;
    Engine::Ref<Engine::Text> SizeText;
    Engine::Ref<Engine::Text> ArmyCountText;
    Engine::Ref<Engine::Text> InfluenceText;
    Engine::Ref<Engine::Slider> Progress;
    std::array<Engine::Ref<Engine::Image>, kStageCount> Stages;
    Engine::Ref<Engine::AudioSource> audio;
    std::shared_ptr<const Engine::AudioClip> WinSound;
    std::shared_ptr<const Engine::AudioClip> LoseSound;
    std::shared_ptr<const Engine::AudioClip> ProgressSound;
    std::shared_ptr<const Engine::AudioClip> GetStage;
    std::shared_ptr<const Engine::AudioClip> NewLevel;
    Engine::Ref<Engine::Button> NextButton;
    Engine::Ref<Engine::Text> XRewardMoneyText;
    Engine::Ref<UpgradeEndStage> RewardBonus;
    Engine::Ref<Engine::Button> RewardMoney;
    // Managed by the level manager.
    Engine::Ref<Engine::Button> RewardRevive;
    std::string LoseSprite;
    Engine::Ref<Engine::GameObject> Restart;
    // Made usable, and its animator switched on, once a scenario has played.
    Engine::Ref<Engine::CanvasGroup> ScoreMenuObj;
    Engine::Ref<Engine::GameObject> Shine;
    Engine::Ref<Engine::GameObject> Flag;
    Engine::Ref<Engine::Text> NewTowerPercent;
    Engine::Ref<Engine::Slider> NewTowerLine;

    // When shown: the scenario for the flags set, the level numbers, the new-tower bar, the next
    // button's binding and the bridge's flags.
    void OnEnable() override;
    // When hidden: the idle fight prompt may run again.
    void OnDisable() override;

    // The player's size and crew into the statistic texts, and the analytics event "Win" (crew
    // left) or "Lose" (none).
    void SetStats(Core::Ship& player);
    // The three statistic texts and the score, which counts up to its value on screen.
    void SetStats(int size, int armycount, int influence);
    // Lays out the reward block for the next step and asks for the stage's advertisement.
    void SetReward();
    // The video that pays the money reward after a level.
    void MoneyReward();
    void ShowGetMoneyPanel();
    // Keeps "LastOpen", the moment of the last rating check, once a level is done.
    void CheckRateUs();
    // The progress of the stages done, without animation.
    void StartScreen();

    // The score as the scenario ends.
    static int ScoreOf(int size, int armycount, int influence);

private:
    Engine::Routine WinScenario();
    Engine::Routine LoseScenario();
    Engine::Routine NewTowerBar(float target);
    Engine::Routine CountScore(int score);
    void PlayOnce(const std::shared_ptr<const Engine::AudioClip>& clip);
    void ShowIcons(int count);
    void SetIconShown(int index, bool shown);
    void SetProgress(float value);
    float ProgressValue() const;
    void OpenPanel();
    static void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);
    static std::string Localized(const std::string& key);
};

}  // namespace Voral::UI
