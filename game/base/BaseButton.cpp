/*
 * Turns a release over the button into a tap, raising the plain event before the one that carries
 * the button.
 */
#include "game/base/BaseButton.h"

#include "game/base/BuildControl.h"
#include "game/base/CameraSwipeMove.h"

void BaseButton::OnWorldPointerUp(const Engine::WorldPointerEvent& event) {
    if (event.releasedOver) {
        Tap();
    }
}

void BaseButton::Tap() {
    if (CameraSwipeMove::IsMove || !BuildControl::CanBuild || !Enabled()) {
        return;
    }
    OnClick.Raise();
    OnClickWithButton.Raise(this);
}
