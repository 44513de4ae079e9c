/*
 * Flips or forces one component's enabled flag, doing nothing when none is set.
 */
#include "game/base/StateButton.h"

void StateButton::OutlineChanger() {
    if (_component) {
        _component->SetEnabled(!_component->Enabled());
    }
}

void StateButton::OutlineChangerForce(bool state) {
    if (_component) {
        _component->SetEnabled(state);
    }
}
