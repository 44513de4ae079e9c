// The console commands that need no scene: the console takes them when it starts.
#include "engine/console/ConsoleCommand.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "game/publisher/NoAdsButtonAnalytics.h"

namespace Voral::Console {

namespace {
const Engine::ConsoleCommand kShowMerd("show.merd", "Show test ads page",
                                       [] { Engine::Log::Info("Show MediationDebugger"); });
// Read by the no-ads button logic.
const Engine::ConsoleCommand kSetAds("set.ads", "Set ad", [](bool on) {
    Engine::Prefs::SetInt(Ads::NoAdsButtonAnalytics::kNoAdsKey, on ? 1 : 0);
});
}  // namespace

}  // namespace Voral::Console
