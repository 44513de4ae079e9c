/*
 * Builds a fresh panel from the SDK's current ad on each call, so the countdown text follows the
 * ad without any state kept here; Install registers that builder with the overlay, and the close
 * button calls back into the SDK.
 */
#include "app/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/publisher/SimulatedPublisherSdk.h"

namespace Tilefleet {

namespace {
const char* TitleOf(Engine::SimulatedAdKind kind) {
    switch (kind) {
        case Engine::SimulatedAdKind::Reward:
            return "Rewarded video";
        case Engine::SimulatedAdKind::Interstitial:
            return "Advertisement";
        case Engine::SimulatedAdKind::FullScreen:
            return "Full-screen video";
    }
    // Reached only by a value outside the three enumerators; without it such a value would run off
    // the end.
    return "Advertisement";
}
}  // namespace

std::optional<Engine::OverlayPanel> AdOverlay::Panel() {
    const std::optional<Engine::SimulatedAd> ad = Engine::SimulatedPublisherSdk::CurrentAd();
    if (!ad) {
        return std::nullopt;
    }
    Engine::OverlayPanel panel;
    panel.title = TitleOf(ad->kind);
    // Rounded up, so 4.2 reads "5 s" and "0 s" cannot show while time is left.
    const int seconds = static_cast<int>(std::ceil(ad->secondsLeft));
    // An empty placement drops the quoted prefix, leaving just "ends in 5 s".
    panel.text = (ad->placement.empty() ? std::string() : "\"" + ad->placement + "\": ") + "ends in " +
                 std::to_string(seconds) + " s";
    if (ad->kind == Engine::SimulatedAdKind::Reward) {
        panel.text += "; watch it to the end for the reward";
    }
    // The simulated ad ends by itself when its countdown runs out, so the button is there at once:
    // closing is the player's other choice.
    panel.secondsLeft = 0.0;
    panel.closeLabel = ad->kind == Engine::SimulatedAdKind::Reward ? "Close (no reward)" : "Close";
    panel.onClose = [] { Engine::SimulatedPublisherSdk::CloseAd(); };
    return panel;
}

void AdOverlay::Install() {
    Engine::Overlay::SetSource(&AdOverlay::Panel);
}

}  // namespace Tilefleet
