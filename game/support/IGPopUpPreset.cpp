/*
 * Forwards to the pop-up system, which takes icon, text and motion from this preset.
 */
#include "game/support/IGPopUpPreset.h"

#include "game/support/IGPopUps.h"

namespace InGamePopUps {

void IGPopUpPreset::ShowThisPreset(const Engine::Transform& popUpAnchor) const {
    IGPopUps::Show(popUpAnchor, *this);
}

}  // namespace InGamePopUps
