#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/publisher/SingletonAutoBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Orix {

// Loads named asset bundles from the bundle folder (data/bundles), each file once, with the direct
// dependencies the main bundle "Android" lists for it, and answers their assets: a template as a new
// instance of it, a text as itself. Bundle names, also those a manifest gives, are names: one with
// "/", "\" or ".." is refused with an error and loads nothing.
class AbManager : public SingletonAutoBehaviour<AbManager> {
public:
    static constexpr const char* kFullName = "Orix.AbManager";
    static constexpr const char* kMainBundle = "Android";

    // What a load answers: an instance for a template, the text for a text, neither when the bundle
    // or the asset is not there.
    struct Loaded {
        Engine::Ref<Engine::GameObject> instance;
        const std::string* text = nullptr;
    };
    using Action = std::function<void(const Loaded&)>;

    std::filesystem::path folder;

    AbManager();

    Loaded LoadRes(std::string_view abName, std::string_view resName);
    // The typed forms: the instance of a template, or the text of a text asset.
    Engine::GameObject* LoadTemplate(std::string_view abName, std::string_view resName);
    const std::string* LoadText(std::string_view abName, std::string_view resName);
    // Loads the bundles now and hands `action` the asset a frame later (a template as a new instance).
    void LoadResAsync(std::string_view abName, std::string_view resName, Action action);

    // Forgets a loaded bundle (what was made from it stays); nothing when it is not loaded.
    void Unload(std::string_view abName);
    // Forgets every bundle and the main bundle with its manifest.
    void ClearAb();

    bool IsLoaded(std::string_view abName) const { return abDic.contains(std::string(abName)); }

private:
    static bool IsPlainName(std::string_view name);
    // The bundle with its direct dependencies loaded; null when it cannot be.
    const Engine::AssetBundle* LoadMainAB(std::string_view abName);
    const Engine::AssetBundle* LoadFile(const std::string& name);
    Engine::Routine LoadLater(std::string abName, std::string resName, Action action);

    std::unordered_map<std::string, std::unique_ptr<Engine::AssetBundle>> abDic;
    std::unique_ptr<Engine::AssetBundle> mainAb;
};

}  // namespace Orix
