#pragma once
#include "engine/core/Ref.h"
#include "game/balance/UnlockableEntities.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Voral::Balance {
class NewTowerMenu;
class UpgradeCardBig;
}  // namespace Voral::Balance

namespace Tilefleet::Content {

// The building screens on a canvas of their own, over the HUD: the button that opens the upgrade
// screen, the screen itself (a card per building in a grid with the "unlocked/all" counter, and the
// large info card), and the new-tower offer. The screen is shown while the manager reads its cards;
// Hide it once the manager is made.
class BuildingScreenBuilder {
public:
    struct Layout {
        Engine::Ref<Engine::GameObject> canvas;
        Engine::Ref<Engine::Button> open;
        Engine::Ref<Engine::GameObject> screen;
        Voral::Balance::UnlockableEntities::BuildingScreen cards;
        Engine::Ref<Voral::Balance::UpgradeCardBig> info;
        Engine::Ref<Voral::Balance::NewTowerMenu> offer;

        // Hides the screens until the player opens them.
        void Hide() const;
    };

    BuildingScreenBuilder() = delete;
    // `cardCount` cards, laid out in two columns.
    static Layout Build(int cardCount);
};

}  // namespace Tilefleet::Content
