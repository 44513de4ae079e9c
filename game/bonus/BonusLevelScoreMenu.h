#pragma once
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Voral::UI {

// The raft bonus stage's result panel: the money earned since the scene started, tripled for a
// rewarded video (the video pays it twice more), or taken as it is. Either choice leaves through
// _eventToExit, which the scene binds to the way out.
class BonusLevelScoreMenu : public Engine::Component {
public:
    static constexpr const char* kPlacement = "bonus_level_x3_money";
    // The video pays the earnings this many times more.
    static constexpr int kExtraPayouts = 2;

    Engine::Ref<Engine::Text> _bonusMoney;
    Engine::Ref<Engine::GameObject> _menu;
    Engine::Event<> _eventToExit;
    int _startMoneyCount = 0;
    int _earnMoneyCount = 0;

    bool BonusAsked() const { return _bonusAsked; }

    void Start() override;
    void OpenMenu();
    // Asks for the video once; a refused request leaves the button to be pressed again.
    void OnUseBonus();
    // Leaves at once with the earnings as they are.
    void OnUseNextTime();

private:
    bool _bonusAsked = false;
};

}  // namespace Voral::UI
