#pragma once
#include <optional>

#include "engine/gui/Overlay.h"

namespace Tilefleet {

// The simulated publisher SDK's advertisement as the panel the window draws over the game: its
// kind, where the game asked for it and how long it still runs, and a close button that ends it at
// once (a rewarded video closed before its end grants nothing). Nothing while no ad is on screen.
class AdOverlay {
public:
    static std::optional<Engine::OverlayPanel> Panel();
    // Makes the panel the engine's overlay source.
    static void Install();
};

}  // namespace Tilefleet
