#pragma once
#include <optional>
#include <string>

#include "engine/publisher/SimulatedAd.h"
#include "engine/publisher/SimulatedBanner.h"

namespace Engine {

class Settings;

// Stands in, on the desktop, for the publisher's Android advertising SDK: it is the SDK's Java
// proxy class, registered with JavaClass under the class name from the settings, and answers the
// way the SDK does, with a JSON message to the scene object that carries the game's SDK bridge
// (JavaBridge::SendMessage(object, "AndroidCallGame", json)). A rewarded video or an interstitial
// is a simulated advertisement with a countdown in real time; how it ends comes from the settings.
// Rewarded: "onAdSuccess" when it shows, then "onReward" when watched to the end, "onAdFailed"
// when closed early or when it fails to load. Interstitial: "onIntertstialSuccess" when it was
// shown, "onIntertstialFail" when it fails to load. "exitGame" quits the application.
// Switched off, the proxy class is absent, as on a device without the SDK. Main thread only.
class SimulatedPublisherSdk {
public:
    struct Options {
        bool enabled = true;
        std::string proxyClass;
        std::string callbackObject = "TumoSDKManager";
        double rewardSeconds = 5.0;
        SimulatedAdOutcome rewardOutcome = SimulatedAdOutcome::Watched;
        double interstitialSeconds = 2.0;
        // Watched ("success") or Fails ("fail").
        SimulatedAdOutcome interstitialOutcome = SimulatedAdOutcome::Watched;
        double fullScreenSeconds = 5.0;
        // A banner that fails to load asks the game to try again later ("ReCallBanner").
        bool bannerLoads = true;
    };

    SimulatedPublisherSdk() = delete;

    // "publisher.proxyClass", "publisher.callbackObject" and "publisher.simulatedSdk.*"; a value
    // that makes no sense is logged and its default kept.
    static Options OptionsFrom(const Settings& settings);
    // Registers the proxy class when enabled, and makes sure it is absent otherwise. Replaces an
    // earlier install and forgets its advertisements.
    static void Install(const Options& options);
    static void Uninstall();
    static bool IsInstalled();

    // The advertisement on screen, if any.
    static std::optional<SimulatedAd> CurrentAd();
    // The player's close button: ends the advertisement on screen now (a rewarded video closed
    // before its end grants nothing). False when none is showing.
    static bool CloseAd();
    static SimulatedBanner Banner();
    // The position of the template (feed) advertisement on screen, if any.
    static std::optional<int> TemplateAd();
};

}  // namespace Engine
