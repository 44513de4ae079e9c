/*
 * Shows the age notice through the shared UIAgeTips instance, if there is one.
 */
#include "game/publisher/AgeButton.h"

#include "game/publisher/UIAgeTips.h"

namespace Orix {

void AgeButton::OnClick() {
    if (UIAgeTips::instance) {
        UIAgeTips::instance->Show();
    }
}

}  // namespace Orix
