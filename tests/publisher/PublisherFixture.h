#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/json/JsonValue.h"
#include "game/publisher/TumoSDKManager.h"

namespace Tests {

// A running application with the publisher settings installed, and every piece of state the
// publisher layer shares across scenes (the bridge's flags and pending callbacks, the facade's
// lists, the toast, the proxy class) put back before and after each test.
// The settings point the configuration download at an address the HTTP client refuses, so the
// defaults apply on the first frame after the bridge is made.
class PublisherFixture : public testing::Test {
protected:
    static constexpr const char* kProxyClass = "test.publisher.SdkProxy";
    static constexpr const char* kBridgeObject = "TumoSDKManager";

    PublisherFixture();
    ~PublisherFixture() override;

    // Replaces one member of the "publisher" settings; a dotted name reaches into a nested object
    // ("simulatedSdk.rewardOutcome"). Takes effect for the objects made afterwards.
    void SetPublisherSetting(std::string_view name, Engine::JsonValue value);
    // A bridge on an object named like the one the SDK answers; `deliverConfig` runs the frame that
    // brings the (refused) configuration download back.
    Orix::TumoSDKManager& CreateBridge(bool deliverConfig = true);
    // An SDK answer, and the frame that delivers it.
    void Answer(std::string_view json);
    void Frames(int count = 1) { app.RunFrames(count); }
    void Seconds(double seconds) { app.RunSeconds(seconds); }

    Engine::Application app;

private:
    void InstallSettings() const;

    Engine::JsonValue _publisher;
};

}  // namespace Tests
