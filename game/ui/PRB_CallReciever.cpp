/*
 * Caches the button in Awake and raises its click event on request; without a button TryInvoke
 * answers false, which lets PRB_Observer go on to the next receiver.
 */
#include "game/ui/PRB_CallReciever.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Voral::UI {

void PRB_CallReciever::Awake() {
    _button = GetComponent<Engine::Button>();
}

bool PRB_CallReciever::TryInvoke() {
    if (!GetGameObject().ActiveInHierarchy() || !_button || !_button->Interactable()) {
        return false;
    }
    Engine::Log::Info(GetGameObject().Name());
    _button->OnClick.Raise();
    return true;
}

}  // namespace Voral::UI
