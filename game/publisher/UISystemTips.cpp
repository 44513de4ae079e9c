/*
 * Shows and hides the panel; OK closes it and opens nothing further.
 */
#include "game/publisher/UISystemTips.h"

namespace Orix {

void UISystemTips::Show() {
    SetShown(true);
}

void UISystemTips::OnOk() {
    SetShown(false);
}

}  // namespace Orix
