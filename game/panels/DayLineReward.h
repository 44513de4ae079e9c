#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Voral::Core {
class Ship;
}

namespace Kestrow {

// One day of the five-day login line. "DayilyReward" counts the days claimed in the current line:
// the day after them is offered when a claim is free (TimeManagers), and claiming it pays the
// day's reward, moves the line on and starts the 24-hour wait. Day 1 pays money, day 3 crystals,
// day 4 unlocks and wears a random raft colour, day 5 closes the line so the next free claim is
// day 1 again. The video button, bound on the first frame on the day offered (or, with no claim
// free, the day claimed last), pays that day's reward again without moving the line or the wait.
class DayLineReward : public Engine::Component {
public:
    static constexpr const char* kDayKey = "DayilyReward";
    static constexpr const char* kDayAdKey = "DayilyRewardAd";

    Engine::Ref<Engine::Button> BGButton;
    // Its click claims the day (ButtonEvent, bound by the scene).
    Engine::Ref<Engine::Button> GetButton;
    Engine::Ref<Engine::Button> AdGet;
    Engine::Ref<Engine::Image> GetButtonImage;
    // The sprite the claim button wears once the day is claimed.
    std::string alreadyGetButton;
    int DayIndex = 1;
    Engine::Ref<Engine::Text> MoneyText;
    Engine::Ref<Engine::Text> zuanShiText;
    // The ship that wears the colour of day 4 at once.
    Engine::Ref<Voral::Core::Ship> Player;
    // The claim in progress comes from a video.
    bool isAdGetReward = false;

    // What the days pay (data/rewards.json), and how many raft colours day 4 draws from.
    int MoneyReward = 200;
    int CrystalReward = 200;
    int ColourCount = 8;

    void Start() override;

    // Claims the day: pays, moves the line on (unless from a video) and refreshes the panel.
    void ButtonEvent();
    // A rewarded video whose reward claims the day again.
    void AdEvent();

private:
    void Pay();
    void GiveColour() const;
    void ShowBalances() const;
    void Refresh() const;
};

}  // namespace Kestrow
