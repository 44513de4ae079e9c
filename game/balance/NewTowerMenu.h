#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/balance/unlockables/UnlockableBuilding.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Voral::Balance {

// The offer of the next building of the unlock order: the player takes it for a rewarded video
// (the enemies get it three passed stages later) or skips it (the enemies get it now). Either
// answer closes the offer.
class NewTowerMenu : public Engine::Component {
public:
    Engine::Ref<Engine::Image> NewTowerUnlockIcon;
    // The building's extra information is made under it.
    Engine::Ref<Engine::GameObject> InfoAnchor;

    void SetBuilding(const Unlockables::UnlockableBuilding& building);
    void OnCallBuyTower();
    void OnCallSkipTower();

    const std::optional<Unlockables::UnlockableBuilding>& Building() const { return _building; }

private:
    std::optional<Unlockables::UnlockableBuilding> _building;
    Engine::Ref<Engine::GameObject> _info;
};

}  // namespace Voral::Balance
