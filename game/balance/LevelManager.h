#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}
namespace Voral::Core {
class Ship;
}
namespace Voral::UI {
class ReviveDeal;
class ScoreMenu;
class StartScreen;
}  // namespace Voral::UI

namespace Voral::Balance {

class Generator;

// Drives one game scene through a level: the start screen, five stages laid out by the generator,
// the result menu after each, the revival once per stage run, and the scene after the level (2 when
// won, 1 after a lost stage). The player's level is the stored "Level". One per game scene.
class LevelManager : public Engine::Component {
public:
    // Where the scene stands. The first result of a stage run decides it: a boss sinking after the
    // player was beaten does not turn the loss into a win.
    enum class Phase { StartScreen, Running, Won, Lost, LevelEnd };

    static constexpr const char* kLevelKey = "Level";
    static constexpr const char* kLevelStartCountKey = "LevelStartCountAllTime";
    static constexpr const char* kTowerIndexKey = "TowerIndex";
    static constexpr int kLastStage = 4;
    static constexpr int kLoseScene = 1;
    static constexpr int kWinScene = 2;

    Engine::Ref<UI::ScoreMenu> menu;
    Engine::Ref<UI::StartScreen> startScreen;
    // The in-game controls, shown while a stage runs.
    Engine::Ref<Engine::GameObject> inputCanvas;
    Engine::Ref<Generator> generator;
    Engine::Ref<Core::Ship> player;
    bool isPlayerGetRevive = false;
    // Not used by the flow.
    Engine::Ref<Engine::GameObject> NoAdsOffer;
    // The tower gate at level end.
    bool isReadyOpenTower = false;
    Engine::Event<> ShowTowerBuyMenuEvent;
    // Made at each game start; a pending video keeps the deal it pays alive.
    std::shared_ptr<UI::ReviveDeal> RevivePlayerDeal;
    int level = 0;
    Engine::Event<> OnStageEnd;
    // Raised after OnStageEnd when the stage was won: what counts passed stages listens here.
    Engine::Event<> OnStageWon;
    // Not raised on revival.
    Engine::Event<> OnStageStart;

    static inline float Size = 0.0f;
    static inline Engine::Ref<LevelManager> Instance;
    // Cleared at game start; nothing reads it.
    static inline bool isUiPanel = true;
    static inline Engine::Event<int> OnGameAreaSizeChanged;

    static Core::Ship* Player();
    // The stored "ActiveSkin".
    static int LockedColor();

    Phase CurrentPhase() const { return _phase; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartGame();
    void OnNextStage();
    static void CallWinState();
    static void CallLoseState();
    void CallDealRevivePlayer();
    void RevivePlayer();
    void ReadyToOpenTower() { isReadyOpenTower = true; }
    void Restart();
    void QuitGame();

private:
    void Win();
    void Lose();
    void EndStage();
    void ShowResult(bool won);
    void StartStage();
    void FinishLevel();
    bool TowerGateOpen(int newLevel);
    void WinLevelState();
    void LoseLevelState();
    void ShowInputCanvas(bool shown);

    Phase _phase = Phase::StartScreen;
    // "Level" has been raised for the stage just won, so another Next press only tries the gate.
    bool _levelCounted = false;
};

}  // namespace Voral::Balance
