#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class InputField;
class Slider;
class Text;
}  // namespace Engine

namespace Voral::Core {
class Ship;
}

class SecretName;

namespace Voral::UI {

class ScoreMenu;

// The menu over the game scene before each stage: the player's name, the current and next level,
// the progress of the level, the raft colour buttons and the button that starts play.
class StartScreen : public Engine::Component {
public:
    static constexpr int kStageCount = 5;
    static constexpr const char* kNameKey = "Name";
    static constexpr const char* kDefaultName = "Player";

    // The raft colour buttons; the colour shop on the same object paints with them.
    std::vector<Engine::Ref<Engine::Button>> Skins;
    // Taken from this object on the first frame when not set.
    Engine::Ref<Engine::AudioSource> audio;
    std::shared_ptr<const Engine::AudioClip> PurchaseSound;
    Engine::Ref<Engine::Slider> Progress;
    int stage = 0;
    Engine::Ref<Engine::Text> Clevel;
    Engine::Ref<Engine::Text> Nlevel;
    // The name field and the text it shows.
    Engine::Ref<Engine::InputField> NameInput;
    Engine::Ref<Engine::Text> Name;
    // The text of the player ship's name plate.
    Engine::Ref<Engine::Text> Displayer;
    Engine::Ref<ScoreMenu> scoreMenu;
    std::array<Engine::Ref<Engine::GameObject>, kStageCount> Stages;
    Engine::Ref<Engine::GameObject> Joystick;
    Engine::Ref<Engine::GameObject> Loop;
    Engine::Ref<Engine::GameObject> OnlyInGameUI;
    Engine::Ref<Engine::GameObject> BossText;
    Engine::Ref<Engine::GameObject> fightButton;
    Engine::Ref<Engine::GameObject> AddTowerButton;
    Engine::Ref<Engine::GameObject> TowerPanel;
    Engine::Ref<Engine::GameObject> resetButton;
    Engine::Ref<Engine::GameObject> startButton;
    Engine::Ref<Engine::GameObject> DayilPanel;
    Engine::Ref<Core::Ship> Player;
    // Looks at every name entered before it is kept.
    Engine::Ref<SecretName> secretName;
    // Cleared by the stage generator's help offer: the tower panel then stays shut at start.
    bool isWatch = true;

    // When shown: the name, the stages done and the level numbers.
    void OnEnable() override;
    // The money display, and the sound source.
    void Start() override;

    // The name field's edit: an empty name is "Player".
    void NameEdit(const std::string& inputName);
    void StartScr();
    // Play begins: the controls come, the menu goes.
    void StartGame();
    // The boss is on its way.
    void CallBossOnMenu();
    void PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip);

private:
    void ShowName(const std::string& name);
    static void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);
};

}  // namespace Voral::UI
