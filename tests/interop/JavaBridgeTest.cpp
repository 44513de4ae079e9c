/*
 * Checks how calls made from Java threads reach the game. SendMessage and RunOnUiThread only queue
 * their work, and the next Application::Frame carries it out on the thread that runs the frame. A
 * message is matched first to an active object by name, then to the handlers its MessageReceiver
 * holds for the method. The listeners append delivered text to one vector owned by the fixture, so
 * the tests compare that vector before and after a frame. Failed deliveries show up as error lines
 * in a LogCapture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/interop/JavaBridge.h"
#include "engine/interop/MessageReceiver.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"

using Engine::Application;
using Engine::Component;
using Engine::GameObject;
using Engine::JavaBridge;
using Engine::LogCapture;
using Engine::LogKind;
using Engine::MessageReceiver;
using Engine::Object;
using testing::ElementsAre;

namespace {

// Answers the SDK's messages the way the game's bridge component does: registered in Awake.
class SdkListener : public Component {
public:
    // Holds a reference, not a copy, so the vector must outlive the component.
    explicit SdkListener(std::vector<std::string>& received) : _received(received) {}
    void Awake() override {
        // The trailing this names the handler's owner. The lambda captures the component, so the
        // handler has to go when the component is destroyed.
        MessageReceiver::Of(GetGameObject())
            .Register(
                "AndroidCallGame", [this](const std::string& text) { _received.push_back(text); }, this);
    }

private:
    std::vector<std::string>& _received;
};

class JavaBridgeTest : public testing::Test {
protected:
    void Frame() { app.Frame(Application::kHeadlessFrameSeconds); }

    // Declared before app, so it is destroyed after it, and a listener that still exists while app
    // shuts down refers to a live vector.
    std::vector<std::string> received;
    Application app;
};

TEST_F(JavaBridgeTest, MessageIsDeliveredOnTheNextFrameToTheNamedObject) {
    GameObject& manager = GameObject::Create("TumoSDKManager");
    manager.AddComponent<SdkListener>(received);
    // Carries the same handler and writes to the same vector, so delivery by method name alone
    // would leave two entries instead of one.
    GameObject::Create("Other").AddComponent<SdkListener>(received);

    std::thread java(
        [] { JavaBridge::SendMessage("TumoSDKManager", "AndroidCallGame", R"({"function":"onReward"})"); });
    // Joining first guarantees the message has been sent, so the empty vector below shows that
    // sending alone delivers nothing.
    java.join();
    EXPECT_TRUE(received.empty());
    Frame();
    EXPECT_THAT(received, ElementsAre(R"({"function":"onReward"})"));
    // A second frame must not repeat the message: the first one took it off the queue.
    Frame();
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(JavaBridgeTest, MessagesArriveInTheOrderTheyWereSent) {
    GameObject::Create("TumoSDKManager").AddComponent<SdkListener>(received);
    for (const char* text : {"a", "b", "c"}) {
        JavaBridge::SendMessage("TumoSDKManager", "AndroidCallGame", text);
    }
    Frame();
    EXPECT_THAT(received, ElementsAre("a", "b", "c"));
}

TEST_F(JavaBridgeTest, UnknownObjectOrMethodIsLogged) {
    GameObject::Create("TumoSDKManager").AddComponent<SdkListener>(received);
    LogCapture log;
    // The two messages fail at different stages, the object lookup and the handler lookup, and
    // each gets its own error text.
    JavaBridge::SendMessage("NoSuchObject", "AndroidCallGame", "x");
    JavaBridge::SendMessage("TumoSDKManager", "NoSuchMethod", "x");
    Frame();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(log.Contains("no active object named 'NoSuchObject'", LogKind::Error));
    EXPECT_TRUE(log.Contains("'TumoSDKManager' has no handler for NoSuchMethod", LogKind::Error));
}

TEST_F(JavaBridgeTest, InactiveObjectDoesNotReceive) {
    GameObject& manager = GameObject::Create("TumoSDKManager");
    manager.AddComponent<SdkListener>(received);
    manager.SetActive(false);
    LogCapture log;
    JavaBridge::SendMessage("TumoSDKManager", "AndroidCallGame", "x");
    Frame();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(log.Contains("no active object", LogKind::Error));
}

TEST_F(JavaBridgeTest, HandlerOfADestroyedComponentIsDropped) {
    GameObject& manager = GameObject::Create("TumoSDKManager");
    SdkListener& listener = manager.AddComponent<SdkListener>(received);
    // The frame that follows lets the destruction take effect before the message is sent. The
    // object itself stays, so the error concerns a missing handler, not a missing object.
    Object::Destroy(&listener);
    Frame();
    LogCapture log;
    JavaBridge::SendMessage("TumoSDKManager", "AndroidCallGame", "x");
    Frame();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(log.Contains("has no handler for AndroidCallGame", LogKind::Error));
}

TEST_F(JavaBridgeTest, EveryHandlerOfTheMethodRunsEvenWhenOneFails) {
    GameObject& manager = GameObject::Create("TumoSDKManager");
    MessageReceiver& receiver = MessageReceiver::Of(manager);
    EXPECT_EQ(&MessageReceiver::Of(manager), &receiver);
    // The throwing handler is registered first, so the second one runs only if the exception is
    // caught around each handler and not around the whole delivery.
    receiver.Register("AndroidCallGame", [](const std::string&) { throw std::runtime_error("bad message"); });
    receiver.Register("AndroidCallGame",
                      [this](const std::string& text) { received.push_back("second " + text); });
    LogCapture log;
    JavaBridge::SendMessage("TumoSDKManager", "AndroidCallGame", "x");
    Frame();
    EXPECT_THAT(received, ElementsAre("second x"));
    EXPECT_TRUE(log.Contains("bad message", LogKind::Error));

    // Removes by method name, so both handlers go at once.
    receiver.Unregister("AndroidCallGame");
    EXPECT_FALSE(receiver.Handles("AndroidCallGame"));
}

TEST_F(JavaBridgeTest, UiThreadTaskRunsOnTheMainThreadNextFrame) {
    // A default thread id matches no running thread, so it marks the task as not run yet.
    std::thread::id ranOn;
    std::thread java(
        [&ranOn] { JavaBridge::RunOnUiThread([&ranOn] { ranOn = std::this_thread::get_id(); }); });
    java.join();
    EXPECT_EQ(ranOn, std::thread::id());
    Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
