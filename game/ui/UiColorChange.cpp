/*
 * Tints the image beside it; without an image the call does nothing.
 */
#include "game/ui/UiColorChange.h"

#include "engine/ui/Image.h"

namespace Voral::UI {

void UiColorChange::ChangeColor(bool on) {
    if (auto* image = GetComponent<Engine::Image>()) {
        image->SetColor(on ? enabled : disabled);
    }
}

}  // namespace Voral::UI
