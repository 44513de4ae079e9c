#pragma once
#include <vector>

#include "content/ui/SettingsPanelBuilder.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Kestrow {
class DayLineReward;
class DayReward;
class GetRamMoney;
class fightPanel;
}  // namespace Kestrow
namespace Voral::UI {
class InGameUI;
class JoystickArea;
class PRB_Observer;
}  // namespace Voral::UI

namespace Tilefleet::Content {

struct StartScreenLayout;

// The heads-up display of a sea scene on the 1080 x 1920 reference canvas: the event system, a
// canvas with the joystick over the lower part of the screen and the money counter at the top;
// over whatever the scene puts on the canvas next, the HUD's own controls (settings, star time),
// its panels (settings, the fight offer, the daily reward, the money wheel, the gift, the loading
// cover, the quit question) and the Back key, which closes the topmost panel or asks whether to
// quit.
class GameHud {
public:
    struct Layout {
        Engine::Ref<Engine::GameObject> canvas;
        Engine::Ref<Voral::UI::InGameUI> hud;
        Engine::Ref<Voral::UI::JoystickArea> joystick;
        Engine::Ref<Engine::Button> settingsButton;
        Engine::Ref<Engine::Button> starButton;
        SettingsPanelBuilder::Layout settings;
        Engine::Ref<Engine::GameObject> fightPanel;
        // The help panel's generator and player are the scene's to give.
        Engine::Ref<Kestrow::fightPanel> help;
        Engine::Ref<Engine::GameObject> dayRewardPanel;
        Engine::Ref<Kestrow::DayReward> dayReward;
        std::vector<Engine::Ref<Kestrow::DayLineReward>> days;
        Engine::Ref<Engine::GameObject> wheelPanel;
        Engine::Ref<Kestrow::GetRamMoney> wheel;
        Engine::Ref<Engine::GameObject> giftPanel;
        Engine::Ref<Engine::GameObject> loadingCover;
        Engine::Ref<Engine::GameObject> quitPanel;
        Engine::Ref<Engine::Button> quitYes;
        Engine::Ref<Engine::Button> quitNo;
        Engine::Ref<Voral::UI::PRB_Observer> backKey;
    };

    // The whole HUD, for a scene without menus.
    static Layout Build();
    // The canvas, the joystick and the money counter; Finish adds the rest once the scene's menus
    // are on the canvas, so that the HUD's panels lie over them.
    static Layout Begin();
    // With the start screen, the HUD's controls go when play starts, the idle fight offer waits
    // for it, its fight, tower, daily, wheel and gift buttons open their panels, and the daily
    // panel shows itself over it when a claim is free.
    static void Finish(Layout& layout, const StartScreenLayout* start);
};

}  // namespace Tilefleet::Content
