#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Engine {

class GameObject;

// The build list of scenes and the loaded ones: the active scene and the scene of objects that
// survive loads. A load destroys the active scene's objects and builds the new scene with the
// builder registered under its name. Loads asked for during a frame happen at its end.
class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();

    // Process-wide: content registers how to build each scene by name.
    static void RegisterBuilder(std::string name, Builder builder);
    static bool HasBuilder(std::string_view name);
    struct Registration {
        Registration(std::string name, Builder builder) {
            RegisterBuilder(std::move(name), std::move(builder));
        }
    };

    // Why a build list cannot be run, naming the first fault ("is empty", "[2] names the unknown
    // scene 'X'"); empty when every name has a builder.
    static std::string BuildListFault(const std::vector<std::string>& sceneNames);
    void SetBuildList(std::vector<std::string> sceneNames);
    const std::vector<std::string>& BuildList() const { return _buildList; }
    int SceneCountInBuildSettings() const { return static_cast<int>(_buildList.size()); }
    // -1 when the name is not in the build list.
    int BuildIndexOf(std::string_view name) const;

    Scene& ActiveScene() { return *_active; }
    Scene& PersistentScene() { return *_persistent; }
    // Roots of the active scene, then of the survivors.
    std::vector<GameObject*> LoadedRoots() const;

    // Deferred to the end of the current frame. Unknown scenes throw std::logic_error.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    void ReloadScene();
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Immediately; for start-up and the frame loop.
    void LoadSceneNow(int buildIndex);
    // Called by the frame loop at the end of each frame.
    void EndOfFrame();
    // Destroys the active scene and the survivors, with their callbacks.
    void UnloadAll();

private:
    int CheckedIndex(int buildIndex) const;
    int CheckedIndex(std::string_view name) const;

    std::vector<std::string> _buildList;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::optional<int> _pending;
    std::shared_ptr<AsyncOperation> _pendingAsync;
};

}  // namespace Engine
