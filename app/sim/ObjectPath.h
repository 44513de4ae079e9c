#pragma once
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Tilefleet::Sim {

// Names a scene object by where it sits: its ancestors' and its own names with their places among
// their siblings ("Canvas#2/ResultMenu#0/Next#3"), so that a replay finds the same control in a
// scene rebuilt from the same seed, where object ids differ.
class ObjectPath {
public:
    static std::string Of(const Engine::GameObject& object);
    // The object at `path` in the active scene, or null when there is none or a name differs.
    static Engine::GameObject* Find(std::string_view path);
};

}  // namespace Tilefleet::Sim
