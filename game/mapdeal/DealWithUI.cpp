/*
 * Shows the offer over the touched object and routes the button's tap to the derived deal's
 * OnClick. Pausing is done through the global time scale.
 */
#include "game/mapdeal/DealWithUI.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/mapdeal/MapDealObject.h"
#include "game/ui/UITransform.h"

namespace Voral::MapDeal {

void DealWithUI::Awake() {
    DealEvent.Clear();
    DealEvent.Add(this, &DealWithUI::OnActivate);
}

void DealWithUI::OnActivate(MapDealObject& triggeredObject) {
    // Recorded before the offer is looked at, so the touched object is known even to a deal
    // without one.
    DealObject = &triggeredObject.GetGameObject();
    if (!_uiObject) {
        return;
    }
    if (auto* follow = _uiObject->GetComponent<UI::UITransform>()) {
        follow->target = &triggeredObject.GetGameObject();
    }
    _uiObject->SetActive(true);
    if (_uiButton) {
        // Each touch binds the button afresh; without the clear, a second touch would make one tap
        // ask for two videos.
        _uiButton->OnClick.Clear();
        _uiButton->OnClick.Add(this, &DealWithUI::OnClick);
    }
}

void DealWithUI::HideOffer() const {
    if (_uiObject) {
        _uiObject->SetActive(false);
    }
}

void DealWithUI::Pause() {
    Engine::Time::SetTimeScale(0.0f);
}

void DealWithUI::Resume() {
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace Voral::MapDeal
