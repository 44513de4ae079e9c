/*
 * Switches the tips object on and off, ignoring presses when none is set.
 */
#include "game/panels/TipsLogin.h"

#include "engine/scene/GameObject.h"

namespace Kestrow {

void TipsLogin::show() {
    if (tips) {
        tips->SetActive(true);
    }
}

void TipsLogin::close() {
    if (tips) {
        tips->SetActive(false);
    }
}

}  // namespace Kestrow
