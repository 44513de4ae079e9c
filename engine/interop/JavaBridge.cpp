/*
 * Hands messages and tasks to the main thread by posting them to MainThreadQueue. A message's
 * target is looked up by name only when the queue runs it, so the object has to exist then, not
 * when SendMessage is called.
 */
#include "engine/interop/JavaBridge.h"

#include <stdexcept>
#include <utility>

#include "engine/interop/MessageReceiver.h"
#include "engine/log/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

void Deliver(const std::string& objectName, const std::string& methodName, const std::string& text) {
    GameObject* object = GameObject::Find(objectName);
    if (object == nullptr) {
        Log::Error("SendMessage: no active object named '" + objectName + "' for " + methodName);
        return;
    }
    bool received = false;
    for (MessageReceiver* receiver : object->GetComponents<MessageReceiver>()) {
        // Receive stands first so that it runs on every receiver; the other way round, || would
        // skip the rest after one success.
        received = receiver->Receive(methodName, text) || received;
    }
    if (!received) {
        Log::Error("SendMessage: '" + objectName + "' has no handler for " + methodName);
    }
}

}  // namespace

void JavaBridge::SendMessage(std::string objectName, std::string methodName, std::string text) {
    MainThreadQueue::Post([objectName = std::move(objectName), methodName = std::move(methodName),
                           text = std::move(text)] { Deliver(objectName, methodName, text); });
}

void JavaBridge::RunOnUiThread(std::function<void()> task) {
    // Refused here, in the caller's own stack, rather than later on the queue, where calling it
    // would throw std::bad_function_call.
    if (!task) {
        throw std::logic_error("JavaBridge: an empty task for the UI thread");
    }
    MainThreadQueue::Post(std::move(task));
}

}  // namespace Engine
