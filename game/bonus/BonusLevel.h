#pragma once
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Voral::Core {
class Ship;
}

namespace Voral::Balance {

class Generator;

// The raft bonus stage: one stage of the stored level laid out by the generator, the ships held
// still until it starts. The stage's boss reports its death here (there is no level manager in the
// bonus scene), which raises onWin; the scene binds that to the result panel. One per bonus scene.
class BonusLevel : public Engine::Component {
public:
    static constexpr const char* kLevelKey = "Level";
    static constexpr const char* kLevelStartCountKey = "LevelStartCountAllTime";
    static constexpr int kGameScene = 1;

    Engine::Ref<Generator> generator;
    Engine::Ref<Core::Ship> player;
    Engine::Event<> onWin;
    int level = 0;
    Engine::Event<> OnStageStart;
    // Never raised.
    Engine::Event<> OnStageEnd;

    static inline Engine::Ref<BonusLevel> Instance;
    static inline Engine::Event<int> OnGameAreaSizeChanged;

    // The stored "ActiveSkin".
    static int LockedColor();

    bool IsWon() const { return _won; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartGame();
    // The stage is won: the ships stop and onWin is raised, once. Nothing without a bonus level.
    static void CallWinState();
    static void CallLoseState();
    void WinLevelState();
    void CloseWinMenu();
    // Does nothing: the bonus stage has no next stage.
    void OnNextStage() {}

private:
    bool _won = false;
};

}  // namespace Voral::Balance
