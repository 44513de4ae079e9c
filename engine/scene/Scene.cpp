/*
 * Owns the root objects of one scene and hands that ownership over when a root enters, leaves or
 * is destroyed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

// Defined here because destroying the owned roots needs the complete GameObject, which the header
// only declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> root) {
    _roots.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& root) {
    auto it =
        std::find_if(_roots.begin(), _roots.end(), [&](const auto& owned) { return owned.get() == &root; });
    // `root` must be in this scene, as the result of the search is used unchecked.
    std::unique_ptr<GameObject> owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

void Scene::DestroyAll() {
    // Callbacks of dying objects may create new roots; they go too.
    while (!_roots.empty()) {
        _roots.back()->DestroyNow();
    }
}

}  // namespace Engine
