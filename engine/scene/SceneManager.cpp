/*
 * Switches between scenes by running the builder registered under each scene's name. Load requests
 * only record a build index, and for async loads an operation; EndOfFrame later picks them up and
 * calls LoadSceneNow, which empties the active scene and builds the next. There is one pending
 * slot, so the latest request wins. The persistent scene is left alone by loads and emptied only
 * by UnloadAll.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
// A local static is created on first use, so static Registration objects can register from any
// source file whatever the initialization order. std::less<> allows lookups by string_view without
// building a string.
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneManager::Builder, std::less<>> builders;
    return builders;
}
}  // namespace

SceneManager::SceneManager()
    : _active(std::make_unique<Scene>("", -1)),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() {
    return Application::Current().Scenes();
}

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
    Builders()[std::move(name)] = std::move(builder);
}

bool SceneManager::HasBuilder(std::string_view name) {
    return Builders().find(name) != Builders().end();
}

std::string SceneManager::BuildListFault(const std::vector<std::string>& sceneNames) {
    if (sceneNames.empty()) {
        return "is empty";
    }
    for (std::size_t i = 0; i < sceneNames.size(); ++i) {
        if (!HasBuilder(sceneNames[i])) {
            return "[" + std::to_string(i) + "] names the unknown scene '" + sceneNames[i] + "'";
        }
    }
    return "";
}

void SceneManager::SetBuildList(std::vector<std::string> sceneNames) {
    _buildList = std::move(sceneNames);
}

// With duplicate names the first position wins: in {A, B, A}, looking up A gives 0.
int SceneManager::BuildIndexOf(std::string_view name) const {
    auto it = std::find(_buildList.begin(), _buildList.end(), name);
    return it == _buildList.end() ? -1 : static_cast<int>(it - _buildList.begin());
}

std::vector<GameObject*> SceneManager::LoadedRoots() const {
    std::vector<GameObject*> roots = _active->RootObjects();
    for (GameObject* survivor : _persistent->RootObjects()) {
        roots.push_back(survivor);
    }
    return roots;
}

int SceneManager::CheckedIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) {
        throw std::logic_error("No scene with build index " + std::to_string(buildIndex));
    }
    return buildIndex;
}

int SceneManager::CheckedIndex(std::string_view name) const {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        throw std::logic_error("Scene '" + std::string(name) + "' is not in the build list");
    }
    return index;
}

void SceneManager::LoadScene(int buildIndex) {
    _pending = CheckedIndex(buildIndex);
    // Drops any earlier async request. Left in place, its withheld permission would hold back this
    // load as well, and its operation would be marked done for the wrong scene.
    _pendingAsync.reset();
}

void SceneManager::LoadScene(std::string_view name) {
    LoadScene(CheckedIndex(name));
}

void SceneManager::ReloadScene() {
    // The initial scene has index -1, so there is nothing to reload until a listed scene has been
    // loaded.
    if (_active->BuildIndex() < 0) {
        throw std::logic_error("The active scene is not in the build list and cannot be reloaded");
    }
    LoadScene(_active->BuildIndex());
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    _pending = CheckedIndex(buildIndex);
    _pendingAsync = std::make_shared<AsyncOperation>();
    return _pendingAsync;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return LoadSceneAsync(CheckedIndex(name));
}

void SceneManager::LoadSceneNow(int buildIndex) {
    const std::string& name = _buildList.at(static_cast<std::size_t>(CheckedIndex(buildIndex)));
    auto builder = Builders().find(name);
    // Checked before anything is destroyed, so a missing builder leaves the active scene as it
    // was.
    if (builder == Builders().end()) {
        throw std::logic_error("Scene '" + name + "' has no builder");
    }
    _active->DestroyAll();
    // The new scene becomes active before its builder runs, so ActiveScene() already returns it
    // during the build.
    _active = std::make_unique<Scene>(name, buildIndex);
    builder->second(*_active);
    Log::Info("Scene loaded: " + name);
}

void SceneManager::EndOfFrame() {
    if (!_pending) {
        return;
    }
    if (_pendingAsync) {
        // Loading has been "in the background" for a frame; wait for permission to switch.
        _pendingAsync->_progress = 0.9f;
        // The request stays pending and is tried again at the end of the next frame.
        if (!_pendingAsync->_allowActivation) {
            return;
        }
    }
    const int index = *_pending;
    // Both members are emptied before loading, so a load requested by a callback or builder during
    // the switch is kept for the next EndOfFrame rather than wiped.
    _pending.reset();
    std::shared_ptr<AsyncOperation> operation = std::move(_pendingAsync);
    LoadSceneNow(index);
    // Reached only if the load did not throw, so a failed load never reports done.
    if (operation) {
        operation->_progress = 1.0f;
        operation->_done = true;
    }
}

void SceneManager::UnloadAll() {
    _pending.reset();
    _pendingAsync.reset();
    _active->DestroyAll();
    _persistent->DestroyAll();
}

}  // namespace Engine
