/*
 * Closing the age notice opens the system notice, provided that panel's static instance is set.
 */
#include "game/publisher/UIAgeTips.h"

#include "game/publisher/UISystemTips.h"

namespace Orix {

void UIAgeTips::Show() {
    SetShown(true);
}

void UIAgeTips::OnOk() {
    SetShown(false);
    if (UISystemTips::instance) {
        UISystemTips::instance->Show();
    }
}

}  // namespace Orix
