/*
 * Logs the configured event name whenever the screen is enabled.
 */
#include "game/panels/ShopMenuEvent.h"

#include "engine/log/Log.h"

namespace Kestrow {

void ShopMenuEvent::OnEnable() {
    Engine::Log::Info(eventName);
}

}  // namespace Kestrow
