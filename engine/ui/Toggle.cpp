/*
 * Stores an on/off value and keeps the check mark's enabled state in step with it; a click goes
 * through SetIsOn, so it notifies.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) {
        return;
    }
    // Value and check mark change before the event, so listeners see the new state.
    SetIsOnWithoutNotify(isOn);
    OnValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    ShowCheckmark();
}

void Toggle::SetCheckmark(Graphic* graphic) {
    _checkmark = Ref<Graphic>(graphic);
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Graphic* checkmark = _checkmark.Get()) {
        checkmark->SetEnabled(_isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    SetIsOn(!_isOn);
}

}  // namespace Engine
