#pragma once
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Voral::Ads {

// The persistent no-ads state, in Prefs: "NoAds" (on exactly when it holds 1) and
// "FIRST_BUY_NOADS" (present once it was first switched on). It stops no advertisement; its
// readers decide what it changes.
class NoAdsButtonAnalytics final : public Engine::Component {
public:
    static constexpr const char* kNoAdsKey = "NoAds";
    static constexpr const char* kFirstBuyKey = "FIRST_BUY_NOADS";

    // The scene's no-ads button; not used here.
    Engine::Ref<Engine::Button> ADSButton;
    // Nothing in the game raises it.
    static inline Engine::Event<> OnFirstBuyNoAds;

    static bool NoAdsStatus();
    void TryCallReceipt() { Restore(); }
    // Switches the state on; the first time ever it also reloads this component's scene.
    void Restore();
};

}  // namespace Voral::Ads
