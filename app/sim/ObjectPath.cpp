/*
 * Turns a scene object into a path of names and sibling places, and walks such a path back down
 * from the active scene's roots. Writing and finding count places the same way, so a path resolves
 * only while the order of siblings and the names along it are unchanged.
 */
#include "app/sim/ObjectPath.h"

#include <charconv>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Tilefleet::Sim {

namespace {

int PlaceOf(const Engine::GameObject& object) {
    if (const Engine::GameObject* parent = object.Parent()) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            if (&parent->GetChild(i) == &object) {
                return i;
            }
        }
        // A root outside the active scene also gets -1, and Find turns down a path holding such a
        // place.
        return -1;
    }
    const Engine::Scene& scene = Engine::SceneManager::Current().ActiveScene();
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (&scene.GetRoot(i) == &object) {
            return i;
        }
    }
    return -1;
}

}  // namespace

std::string ObjectPath::Of(const Engine::GameObject& object) {
    std::string path = object.Name() + "#" + std::to_string(PlaceOf(object));
    for (const Engine::GameObject* up = object.Parent(); up != nullptr; up = up->Parent()) {
        path = up->Name() + "#" + std::to_string(PlaceOf(*up)) + "/" + path;
    }
    return path;
}

Engine::GameObject* ObjectPath::Find(std::string_view path) {
    const Engine::Scene& scene = Engine::SceneManager::Current().ActiveScene();
    Engine::GameObject* at = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // The last '#' splits the step, so a name may hold one itself: "A#1#3" is the object "A#1"
        // at place 3.
        const std::size_t hash = step.rfind('#');
        int place = -1;
        if (hash == std::string_view::npos ||
            std::from_chars(step.data() + hash + 1, step.data() + step.size(), place).ec != std::errc()) {
            return nullptr;
        }
        const int count = at != nullptr ? at->ChildCount() : scene.RootCount();
        if (place < 0 || place >= count) {
            return nullptr;
        }
        at = at != nullptr ? &at->GetChild(place) : &scene.GetRoot(place);
        // The place alone picks the object; the name then confirms that it is still the one meant.
        if (at->Name() != step.substr(0, hash)) {
            return nullptr;
        }
    }
    return at;
}

}  // namespace Tilefleet::Sim
