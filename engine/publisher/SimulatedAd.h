#pragma once
#include <string>

namespace Engine {

enum class SimulatedAdKind { Reward, Interstitial, FullScreen };

// How a simulated advertisement ends when the player does not close it: watched to the end, closed
// by the player halfway, or never shown because it failed to load.
enum class SimulatedAdOutcome { Watched, Closed, Fails };

// An advertisement the simulated publisher SDK has on screen: what the windowed runner draws over
// the game, with its countdown and a close button (SimulatedPublisherSdk::CloseAd).
struct SimulatedAd {
    SimulatedAdKind kind = SimulatedAdKind::Reward;
    std::string placement;  // the text the game passed with the request
    double secondsLeft = 0.0;
    SimulatedAdOutcome outcome = SimulatedAdOutcome::Watched;
};

}  // namespace Engine
