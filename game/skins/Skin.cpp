/*
 * Switches a button's two marks independently, leaving out a mark that the button was not given.
 */
#include "game/skins/Skin.h"

#include "engine/scene/GameObject.h"

namespace Voral::Skins {

void Skin::Show(bool selected, bool locked) const {
    if (Selekted) {
        Selekted->SetActive(selected);
    }
    if (Locked) {
        Locked->SetActive(locked);
    }
}

}  // namespace Voral::Skins
