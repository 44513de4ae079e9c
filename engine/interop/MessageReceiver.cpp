/*
 * Keeps named handlers and runs the matching ones when a message comes in. Entries whose owner is
 * gone are not removed at once: Handles skips them, and the next Receive erases them, whatever
 * method it is for.
 */
#include "engine/interop/MessageReceiver.h"

#include <stdexcept>

#include "engine/core/Guarded.h"

namespace Engine {

MessageReceiver& MessageReceiver::Of(GameObject& object) {
    if (auto* receiver = object.GetComponent<MessageReceiver>()) {
        return *receiver;
    }
    return object.AddComponent<MessageReceiver>();
}

void MessageReceiver::Register(std::string methodName, Handler handler, Ref<Object> owner) {
    if (!handler) {
        throw std::logic_error("MessageReceiver: no handler for " + methodName);
    }
    // Remembered at registration, because later an owner that is gone and one never given would
    // both read as null, and only the first ends the handler.
    const bool hasOwner = owner.Id() != ObjectId{};
    _entries.push_back({std::move(methodName), std::move(handler), owner, hasOwner});
}

// Drops every entry of that name, whoever registered it.
void MessageReceiver::Unregister(std::string_view methodName) {
    std::erase_if(_entries, [methodName](const Entry& entry) { return entry.methodName == methodName; });
}

bool MessageReceiver::Handles(std::string_view methodName) const {
    for (const Entry& entry : _entries) {
        if (entry.methodName == methodName && entry.Live()) {
            return true;
        }
    }
    return false;
}

bool MessageReceiver::Receive(std::string_view methodName, const std::string& text) {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Live(); });
    // A copy: handlers may register or unregister while they run.
    std::vector<Handler> handlers;
    for (const Entry& entry : _entries) {
        if (entry.methodName == methodName) {
            handlers.push_back(entry.handler);
        }
    }
    for (const Handler& handler : handlers) {
        Guarded([&] { handler(text); });
    }
    // Tells whether handlers were found, not whether they succeeded; one that fails still counts.
    return !handlers.empty();
}

}  // namespace Engine
