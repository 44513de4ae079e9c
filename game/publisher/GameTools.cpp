/*
 * Shows toasts through the Java bridge and derives a millisecond count from local clock ticks.
 */
#include "game/publisher/GameTools.h"

#include <utility>

#include "engine/interop/JavaBridge.h"
#include "engine/platform/Toast.h"
#include "engine/time/DateTime.h"

namespace Orix {

namespace {
// A tick is 100 ns, so 10,000 make one millisecond; 25,000 ticks count as 2.
constexpr std::int64_t kTicksPerMillisecond = 10'000;
}  // namespace

void GameTools::AndroidToast(std::string text) {
    // The lambda owns the text, because it may run after this call has returned.
    Engine::JavaBridge::RunOnUiThread([text = std::move(text)] { Engine::Toast::Show(text); });
}

std::int64_t GameTools::timeInMillis() {
    const Engine::DateTime epoch(1970, 1, 1, 0, 0, 0, Engine::DateTimeKind::Local);
    return (Engine::DateTime::Now().Ticks() - epoch.Ticks()) / kTicksPerMillisecond;
}

}  // namespace Orix
