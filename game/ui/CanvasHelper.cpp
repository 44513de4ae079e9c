/*
 * Converts the safe area from pixels to fractions of the screen once, in Awake, and sets them as
 * the rectangle's anchors.
 */
#include "game/ui/CanvasHelper.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Voral::UI {

void CanvasHelper::Awake() {
    auto* rect = GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Engine::Screen::Rect safe = Engine::Screen::SafeArea();
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    // On a 1000 by 2000 screen with a safe area at (0, 100), 1000 wide and 1800 high, the anchors
    // are (0, 0.05) and (1, 0.95).
    rect->SetAnchors({safe.x / width, safe.y / height},
                     {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}

}  // namespace Voral::UI
