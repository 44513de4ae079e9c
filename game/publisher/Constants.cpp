/*
 * Looks up the build's identifiers in the current settings on every call, keeping no copy, under
 * keys that share the "publisher." prefix.
 */
#include "game/publisher/Constants.h"

#include "engine/settings/Settings.h"

namespace Orix {

std::string Constants::ProxyClass() {
    return Engine::Settings::Current().GetString("publisher.proxyClass");
}

std::string Constants::AnalyticsAppId() {
    return Engine::Settings::Current().GetString("publisher.analyticsAppId");
}

std::string Constants::Channel() {
    return Engine::Settings::Current().GetString("publisher.channel");
}

// The name completes the key: "banner" reads "publisher.positions.banner".
std::string Constants::Position(std::string_view name) {
    return Engine::Settings::Current().GetString("publisher.positions." + std::string(name));
}

}  // namespace Orix
