#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine
namespace Voral::Skins {
class GlobalSkinBuySystem;
}

namespace Voral::UI {

// The gift pop-up before a battle: offers one of the still locked skins of the shop at random, or
// lets the battle start at once when every skin is unlocked. A shop button's first child shows
// its skin and its third child is its lock marker, shown while the skin is locked.
class GiftButtonSystem : public Engine::Component {
public:
    // The pre-battle check whose battle starts at once when there is nothing to offer.
    Engine::Ref<Skins::GlobalSkinBuySystem> _skinBuyChecher;
    Engine::Ref<Engine::GameObject> _panelPopUp;
    Engine::Ref<Engine::Button> _buttonOffer;
    Engine::Ref<Engine::Image> _itemOffer;
    std::vector<Engine::Ref<Engine::Button>> _shopButtons;

    // Drops the unlocked skins' buttons, then offers one of the rest or starts the battle.
    void PopUpCall();
    // Runs the offered shop button's own click handlers.
    void CallGift();

private:
    static bool IsLocked(const Engine::Button& button);
    void Offer(Engine::Button& button);

    // The offered shop button, whose click event the gift runs.
    Engine::Ref<Engine::Button> _callBack;
};

}  // namespace Voral::UI
