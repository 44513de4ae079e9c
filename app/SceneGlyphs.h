#pragma once

namespace Tilefleet {

// Hands the UI font every character the loaded scenes' texts hold, shown yet or not, and the
// digits that counters change to, so that no text makes the font be built again mid-game.
class SceneGlyphs {
public:
    static void PrepareLoaded();
};

}  // namespace Tilefleet
