/*
 * Shows a building on offer and turns the player's answer into an unlock. SetBuilding must come
 * before either answer: without a stored building, both handlers only hide the menu.
 */
#include "game/balance/NewTowerMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/balance/UnlockableEntities.h"

namespace Voral::Balance {

void NewTowerMenu::SetBuilding(const Unlockables::UnlockableBuilding& building) {
    _building = building;
    if (NewTowerUnlockIcon) {
        NewTowerUnlockIcon->SetSprite(building.UiIcon);
    }
    // The menu keeps one info object at a time; the previous building's goes first, so repeated
    // offers don't pile up under InfoAnchor.
    if (_info) {
        Engine::Object::Destroy(_info.Get());
    }
    if (!building.InfoTemplate.empty() && InfoAnchor) {
        _info = &Engine::GameObject::Instantiate(building.InfoTemplate, Engine::Vector3(0.0f),
                                                 Engine::kIdentityRotation, &InfoAnchor->GetTransform());
    }
}

void NewTowerMenu::OnCallBuyTower() {
    if (_building) {
        UnlockableEntities::UnlockBuildingByAds(*_building, nullptr, true);
    }
    GetGameObject().SetActive(false);
}

void NewTowerMenu::OnCallSkipTower() {
    if (_building) {
        UnlockableEntities::UnlockBuildingImmediately(*_building, Personality::Enemies);
    }
    GetGameObject().SetActive(false);
}

}  // namespace Voral::Balance
