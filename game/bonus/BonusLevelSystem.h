#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animation;
class GameObject;
class Text;
}  // namespace Engine

class BonusEnemySpawner;

// The turret defence's run: the camera at the tower while the swimmers come, the bars of the
// swimmers left and of the tower's life, the coin counter, and the result. The run is won once
// every swimmer of the run is dead and lost when the tower's life is gone; the first result of a
// run stands. After a short pause the result panel shows the kills, to be paid once or doubled for
// a rewarded video; either payout goes back to the game scene.
class BonusLevelSystem : public Engine::Component {
public:
    enum class Result { None, Won, Lost };

    static constexpr int kGameScene = 1;
    static constexpr float kWonSeconds = 1.0f;
    static constexpr float kLostSeconds = 2.0f;
    static constexpr float kOverviewDelay = 1.0f;
    // The doubled payout's label shows the kills within these bounds.
    static constexpr int kLeastBonusLabel = 30;
    static constexpr int kMostBonusLabel = 200;
    static constexpr const char* kInterstitialPlacement = "bonus_level_end";

    Engine::Ref<BonusEnemySpawner> bonus;
    Engine::Ref<Engine::GameObject> enemyline;
    Engine::Ref<Engine::GameObject> lifeline;
    float enemyhp = 0.0f;
    float lifehp = 0.0f;
    Engine::Ref<Engine::GameObject> cam;
    Engine::Ref<Engine::GameObject> camstart;
    Engine::Ref<Engine::GameObject> camfinish;
    Engine::Ref<Engine::GameObject> Win;
    Engine::Ref<Engine::GameObject> Salut;
    Engine::Ref<Engine::GameObject> Tower;
    Engine::Ref<Engine::GameObject> Destroyed;
    // Not used.
    Engine::Ref<Engine::GameObject> Lose;
    Engine::Ref<Engine::Text> startmoneytext;
    Engine::Ref<Engine::Text> timetext;
    Engine::Ref<Engine::Text> deadtext;
    Engine::Ref<Engine::Text> cointext;
    Engine::Ref<Engine::Text> coin2xtext;
    Engine::Ref<Engine::Animation> moneyplus;
    int startmoney = 0;
    float time = 0.0f;
    float endtime = 0.0f;
    bool start = false;

    // The scene's run, registered when it is made.
    static inline Engine::Ref<BonusLevelSystem> Instance;

    // The labels of the result panel for a kill count: the plain payout and the doubled one's.
    static std::string CoinLabel(int dead);
    static std::string BonusCoinLabel(int dead);

    Result CurrentResult() const { return _result; }
    int Kills() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame();
    void PlusMoney();
    // Pays the kills after the end-of-level interstitial, then goes back to the game.
    void GetSimpleMoney();
    // Pays twice the kills for a rewarded video, then goes back to the game; nothing without one.
    void GetBonusMoney();

private:
    void Run();
    void Wait();
    void ShowBars();
    void Finish(Result result);
    void End();
    void MoveCamera(const Engine::GameObject& pose, float positionRate, float turnRate);

    Result _result = Result::None;
};
