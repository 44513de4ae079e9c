#pragma once
#include <string>

namespace Engine {

// The simulated publisher SDK's banner, for the windowed runner to draw.
struct SimulatedBanner {
    bool loaded = false;
    bool visible = false;
    std::string position;  // the text of the last show request
};

}  // namespace Engine
