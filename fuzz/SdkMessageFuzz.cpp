// The SDK bridge's message handler: any text the SDK sends to the bridge's object is handled in
// the frame that delivers it, with the simulated SDK answering the calls it makes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Application.h"
#include "engine/interop/JavaBridge.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "fuzz/FuzzInput.h"
#include "game/publisher/TumoSDKManager.h"

namespace {
constexpr const char* kBridgeObject = "TumoSDKManager";
constexpr const char* kSettings = R"({"publisher": {"proxyClass": "fuzz.publisher.SdkProxy",
    "callbackObject": "TumoSDKManager", "configUrl": "",
    "simulatedSdk": {"enabled": true, "rewardSeconds": 0.1, "interstitialSeconds": 0.1}}})";

// One application and one bridge for the whole run, as the game has.
Engine::Application& Game() {
    static Engine::Application* app = [] {
        Engine::Settings settings;
        std::string error;
        Engine::Settings::Parse(kSettings, settings, error);
        Engine::Settings::Install(std::move(settings));
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        auto* made = new Engine::Application();
        Engine::GameObject::Create(kBridgeObject).AddComponent<Orix::TumoSDKManager>();
        made->RunFrames(1);
        return made;
    }();
    return *app;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::JavaBridge::SendMessage(kBridgeObject, "AndroidCallGame", std::string(Fuzz::Text(data, size)));
    Game().RunFrames(1);
    return 0;
}
