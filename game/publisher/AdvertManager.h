#pragma once
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "game/publisher/CallbackList.h"

namespace Voral::Ads {

// The facade the game's reward offers go through. Callers register what to run when the video
// ends (append to or assign OnClose and OnReward) and ask for a video with ShowRewardAd; when the
// SDK bridge reports the video's end, watched or failed, the close callbacks run, then the reward
// callbacks, once, and both lists are emptied; scene loads do not clear them. A request the bridge
// refuses (there is none, it has no SDK, or an earlier request's lockout runs) takes back what was
// registered since the last video that was shown, so it never runs with another offer's video,
// and what that video waits for stays. A callback registered without a request goes with the next
// request, shown or refused.
class AdvertManager {
public:
    AdvertManager() = delete;

    // Ad unit identifiers of the build ("publisher.advertManager.*"); nothing reads them.
    static std::string RewardedAdID();
    static std::string InterstitialAdID();

    static inline CallbackList OnClose;
    static inline CallbackList OnReward;
    // Nothing in the game raises it.
    static inline Engine::Event<bool> OnLoadScreenStateChange;
    // Read as the sign that advertisements are reachable; nothing changes it.
    static inline bool isConnect = true;

    // Always true, so the stage flow never asks the facade for an interstitial.
    static bool isBuyNoAds() { return true; }
    static std::string AdStatus(std::string_view adId);
    static void StartSdk() {}
    static void InitRewardAd() {}
    static void LoadWaitedAd() {}
    static void InitInterstitial(float) {}

    // Asks the bridge for a rewarded video; the placement only names the offer. False when the
    // request was refused and nothing will be shown, so the caller can give back what it paused or
    // locked for the video.
    static bool ShowRewardAd(std::string_view placement);
    // Runs and empties OnClose, then runs and empties OnReward.
    static void CallToCloseAd();
};

}  // namespace Voral::Ads
