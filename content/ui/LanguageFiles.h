#pragma once
#include <vector>

#include "game/support/LocalizationManager.h"

namespace Engine {
class GameObject;
}

namespace Tilefleet::Content {

// The language files of data/lang, in the order lang/languages.json lists them (the first is the
// fallback), and the scene's localization manager made from them.
class LanguageFiles {
public:
    LanguageFiles() = delete;

    static std::vector<LorvikTranslator::Localization::LocalizationManager::LangFile> Load();
    // Adds the manager to `object`; it translates the scene's texts at once.
    static LorvikTranslator::Localization::LocalizationManager& AddManager(Engine::GameObject& object);
};

}  // namespace Tilefleet::Content
