/*
 * Loads asset bundles by name from one folder, keeps them in abDic and hands out what they
 * contain. Every load goes through LoadMainAB, which first makes sure the main bundle is there,
 * since its manifest tells which other bundles the wanted one depends on. LoadRes then picks a
 * template instance or a text from the bundle, and the remaining loaders are built on it. Bundles
 * stay in memory until Unload or ClearAb drops them.
 */
#include "game/publisher/AbManager.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/settings/Settings.h"

namespace Orix {

namespace {
constexpr const char* kBundleExtension = ".json";
}  // namespace

AbManager::AbManager() : folder(Engine::Settings::DefaultFile().parent_path() / "bundles") {}

// Keeps a name from leading out of the bundle folder: "deck" passes, while "a/deck", "..", and an
// empty name are refused.
bool AbManager::IsPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

const Engine::AssetBundle* AbManager::LoadFile(const std::string& name) {
    if (!IsPlainName(name)) {
        Engine::Log::Error("AbManager: the bundle name '" + name +
                           "' is refused: a bundle is named, not a path");
        return nullptr;
    }
    std::string error;
    std::unique_ptr<Engine::AssetBundle> bundle =
        Engine::AssetBundle::LoadFromFile(folder / (name + kBundleExtension), error);
    if (!bundle) {
        Engine::Log::Error("AbManager: " + error);
        return nullptr;
    }
    const Engine::AssetBundle* loaded = bundle.get();
    // Call this only for a name not yet in abDic: emplace would keep the old entry and destroy the
    // new bundle, leaving `loaded` dangling.
    abDic.emplace(name, std::move(bundle));
    return loaded;
}

const Engine::AssetBundle* AbManager::LoadMainAB(std::string_view abName) {
    const std::string name(abName);
    if (!IsPlainName(name)) {
        Engine::Log::Error("AbManager: the bundle name '" + name +
                           "' is refused: a bundle is named, not a path");
        return nullptr;
    }
    // Read once and kept. After a failure mainAb stays null, so the next call tries the file
    // again.
    if (!mainAb) {
        std::string error;
        mainAb =
            Engine::AssetBundle::LoadFromFile(folder / (std::string(kMainBundle) + kBundleExtension), error);
        if (!mainAb) {
            Engine::Log::Error("AbManager: " + error);
            return nullptr;
        }
    }
    if (mainAb->Manifest()) {
        // Only direct dependencies are loaded. One that fails is logged by LoadFile and doesn't
        // stop the wanted bundle from loading.
        for (const std::string& dependency : mainAb->Manifest()->GetDirectDependencies(name)) {
            if (!abDic.contains(dependency)) {
                LoadFile(dependency);
            }
        }
    }
    const auto found = abDic.find(name);
    return found != abDic.end() ? found->second.get() : LoadFile(name);
}

AbManager::Loaded AbManager::LoadRes(std::string_view abName, std::string_view resName) {
    Loaded loaded;
    const Engine::AssetBundle* bundle = LoadMainAB(abName);
    if (bundle == nullptr) {
        return loaded;
    }
    // An instance is made only if the bundle lists the template and the library holds it too; any
    // other name is looked up as text. At most one of the two fields is therefore filled.
    if (bundle->HasTemplate(resName) && Engine::TemplateLibrary::Has(std::string(resName))) {
        loaded.instance = &Engine::GameObject::Instantiate(std::string(resName));
    } else {
        loaded.text = bundle->Text(resName);
    }
    return loaded;
}

Engine::GameObject* AbManager::LoadTemplate(std::string_view abName, std::string_view resName) {
    return LoadRes(abName, resName).instance.Get();
}

const std::string* AbManager::LoadText(std::string_view abName, std::string_view resName) {
    return LoadRes(abName, resName).text;
}

void AbManager::LoadResAsync(std::string_view abName, std::string_view resName, Action action) {
    // Loads the bundle now, so the routine normally finds it in abDic a frame later. The result
    // can be ignored because LoadRes looks it up again.
    LoadMainAB(abName);
    StartRoutine(LoadLater(std::string(abName), std::string(resName), std::move(action)));
}

// Takes its strings by value: the routine resumes a frame later, when the characters behind the
// caller's views may be gone.
Engine::Routine AbManager::LoadLater(std::string abName, std::string resName, Action action) {
    co_await Engine::NextFrame{};
    const Loaded loaded = LoadRes(abName, resName);
    if (action) {
        action(loaded);
    }
}

// Destroys the bundle, so pointers to it from LoadMainAB become invalid. Its dependencies stay
// loaded, and an unknown name changes nothing.
void AbManager::Unload(std::string_view abName) {
    abDic.erase(std::string(abName));
}

void AbManager::ClearAb() {
    abDic.clear();
    mainAb.reset();
}

}  // namespace Orix
