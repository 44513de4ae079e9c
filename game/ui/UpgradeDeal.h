#pragma once
#include <functional>
#include <string>

namespace Voral::Core {
class Ship;
}

namespace Voral::UI {

// One end-of-stage offer: bought with soft currency when the player can afford it, otherwise
// granted for a rewarded video. Held by std::shared_ptr, so a video still on its way keeps the
// deal it will pay.
class UpgradeDeal {
public:
    virtual ~UpgradeDeal() = default;

    // What the deal does to the player's ship; set by Init.
    std::function<void(Core::Ship&)> DealAction;
    // How many times the deal was applied.
    int Counter = 0;
    // Granted by video since the last reset: its control is then disabled.
    bool isUseAds = false;
    // A video was asked for this deal and has not answered yet: its control is inert meanwhile, so
    // one video never pays twice.
    bool isWaitingVideo = false;

    virtual std::string PlacemantName() const = 0;
    virtual std::string DispalayText() const = 0;
    virtual int Cost() const = 0;
    // Clears isUseAds and sets DealAction.
    virtual void Init() = 0;
};

}  // namespace Voral::UI
