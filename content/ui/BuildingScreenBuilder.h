#pragma once
#include "engine/core/Ref.h"
#include "game/balance/UnlockableEntities.h"

namespace Engine {
class GameObject;
}
namespace Voral::Balance {
class NewTowerMenu;
class UpgradeCardBig;
}  // namespace Voral::Balance

namespace Tilefleet::Content {

// The building screens on a canvas of their own, over the HUD: the upgrade screen (a card per
// building in a grid with the "unlocked/all" counter, and the large info card) and the new-tower
// offer. The screen is shown while the manager reads its cards; Hide it once the manager is made.
class BuildingScreenBuilder {
public:
    struct Layout {
        Engine::Ref<Engine::GameObject> canvas;
        Engine::Ref<Engine::GameObject> screen;
        Voral::Balance::UnlockableEntities::BuildingScreen cards;
        Engine::Ref<Voral::Balance::UpgradeCardBig> info;
        Engine::Ref<Voral::Balance::NewTowerMenu> offer;

        // Shows the upgrade screen (its close button hides it again).
        void Open() const;
        // Hides the screens until the player opens them.
        void Hide() const;
    };

    // Where the offer's skip button lies under the offer, for whoever presses it without a pointer.
    static constexpr const char* kOfferSkipPath = "Skip";

    BuildingScreenBuilder() = delete;
    // `cardCount` cards, laid out in two columns.
    static Layout Build(int cardCount);
};

}  // namespace Tilefleet::Content
