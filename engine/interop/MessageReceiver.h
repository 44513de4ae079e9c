#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// The methods of its object that messages from Java (JavaBridge::SendMessage) can call, by name.
// A component that answers a message registers a handler on its object's receiver, e.g. in Awake:
//   MessageReceiver::Of(GetGameObject()).Register("AndroidCallGame", [this](auto& t) { ... }, this);
// With an owner, the handler is dropped once the owner is gone.
class MessageReceiver final : public Component {
public:
    using Handler = std::function<void(const std::string& text)>;

    // The object's receiver, added when it has none.
    static MessageReceiver& Of(GameObject& object);

    void Register(std::string methodName, Handler handler, Ref<Object> owner = nullptr);
    void Unregister(std::string_view methodName);
    bool Handles(std::string_view methodName) const;
    // Runs every live handler of the method in registration order; false when there is none.
    // A failing handler is logged and the others still run.
    bool Receive(std::string_view methodName, const std::string& text);

private:
    struct Entry {
        std::string methodName;
        Handler handler;
        Ref<Object> owner;
        bool hasOwner;

        bool Live() const { return !hasOwner || static_cast<bool>(owner); }
    };

    std::vector<Entry> _entries;
};

}  // namespace Engine
