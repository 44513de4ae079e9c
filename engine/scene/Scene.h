#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: its name, its index in the build list (-1 for scenes not in it) and the root
// objects it owns.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    int RootCount() const { return static_cast<int>(_roots.size()); }
    GameObject& GetRoot(int index) const { return *_roots.at(static_cast<std::size_t>(index)); }
    std::vector<GameObject*> RootObjects() const;

private:
    friend class GameObject;
    friend class SceneManager;

    void Adopt(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> Release(GameObject& root);
    // Destroys every root with the usual OnDisable and OnDestroy calls.
    void DestroyAll();

    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Engine
