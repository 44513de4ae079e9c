/*
 * Builds the settings a publisher test runs under and resets the static state that would otherwise
 * outlive the test. The constructor fills one JSON tree, and each later change edits that tree and
 * installs the whole of it again. A test changes its settings first, then installs the simulated
 * SDK or makes the bridge, and then runs frames so that answers can arrive.
 */
#include "tests/publisher/PublisherFixture.h"

#include <stdexcept>
#include <utility>

#include "engine/interop/JavaBridge.h"
#include "engine/interop/JavaClass.h"
#include "engine/platform/Toast.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "game/publisher/AdvertManager.h"

namespace Tests {

namespace {

// Called by both the constructor and the destructor, because these members are static and a
// callback set by one test may refer to locals of that test.
void ResetSharedState() {
    using Orix::TumoSDKManager;
    TumoSDKManager::isStart = false;
    TumoSDKManager::isNoTouch = false;
    TumoSDKManager::isFightPanelCanShow = false;
    TumoSDKManager::isFristShow = false;
    TumoSDKManager::isCanShow = false;
    TumoSDKManager::RewardAction = nullptr;
    TumoSDKManager::InterstitialSuccessAction = nullptr;
    TumoSDKManager::InterstitialFailAction = nullptr;
    TumoSDKManager::InterstitialCompleteAction = nullptr;
    Voral::Ads::AdvertManager::OnClose.Clear();
    Voral::Ads::AdvertManager::OnReward.Clear();
    Engine::Toast::Clear();
}

}  // namespace

PublisherFixture::PublisherFixture() {
    ResetSharedState();
    _publisher = Engine::JsonValue::MakeObject();
    _publisher.Set("proxyClass", kProxyClass);
    _publisher.Set("callbackObject", kBridgeObject);
    _publisher.Set("configUrl", "");
    _publisher.Set("configTimeoutMs", 3000);
    _publisher.Set("configMaxBytes", 4096);
    Engine::JsonValue sdk = Engine::JsonValue::MakeObject();
    sdk.Set("enabled", true);
    sdk.Set("rewardSeconds", 1.0);
    sdk.Set("rewardOutcome", "watched");
    sdk.Set("interstitialSeconds", 0.5);
    sdk.Set("interstitialOutcome", "success");
    sdk.Set("fullScreenSeconds", 1.0);
    sdk.Set("bannerOutcome", "loads");
    _publisher.Set("simulatedSdk", std::move(sdk));
    InstallSettings();
}

PublisherFixture::~PublisherFixture() {
    Engine::SimulatedPublisherSdk::Uninstall();
    Engine::JavaClass::Unregister(kProxyClass);
    // Default settings take the place of the test's, so the next test does not start from them.
    Engine::Settings::Install(Engine::Settings());
    ResetSharedState();
}

void PublisherFixture::SetPublisherSetting(std::string_view name, Engine::JsonValue value) {
    // Only the first dot splits the name: "simulatedSdk.rewardOutcome" gives the object
    // "simulatedSdk" and its member "rewardOutcome".
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        _publisher.Set(std::string(name), std::move(value));
    } else {
        // The object is read, changed in one member and set again under its own name, so its other
        // members keep their values.
        Engine::JsonValue nested = _publisher[name.substr(0, dot)];
        nested.Set(std::string(name.substr(dot + 1)), std::move(value));
        _publisher.Set(std::string(name.substr(0, dot)), std::move(nested));
    }
    InstallSettings();
}

void PublisherFixture::InstallSettings() const {
    Engine::JsonValue root = Engine::JsonValue::MakeObject();
    root.Set("publisher", _publisher);
    Engine::Settings settings;
    std::string error;
    // The tree is written as text and parsed back, so test settings pass through the settings
    // parser too; a parse failure throws instead of leaving the earlier settings in force.
    if (!Engine::Settings::Parse(root.ToText(), settings, error)) {
        throw std::logic_error("test settings: " + error);
    }
    Engine::Settings::Install(std::move(settings));
}

Orix::TumoSDKManager& PublisherFixture::CreateBridge(bool deliverConfig) {
    auto& bridge = Engine::GameObject::Create(kBridgeObject).AddComponent<Orix::TumoSDKManager>();
    if (deliverConfig) {
        Frames();
    }
    return bridge;
}

void PublisherFixture::Answer(std::string_view json) {
    Engine::JavaBridge::SendMessage(kBridgeObject, "AndroidCallGame", std::string(json));
    Frames();
}

}  // namespace Tests
