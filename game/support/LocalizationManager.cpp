/*
 * Turns a language file into a key-to-text dictionary and applies it to the scene. Awake fixes the
 * order: ChooseLang picks _lang, LoadLocalizatedText fills _localizedText from it and sets
 * isReady, and SetLangToScene then replaces texts, doing nothing unless isReady is set.
 */
#include "game/support/LocalizationManager.h"

#include <utility>

#include "engine/gui/GuiLayer.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/support/LocalizationData.h"

namespace LorvikTranslator::Localization {

namespace {
// What SetLangToScene leaves alone, as the lookups of the original data answer for a missing text.
constexpr const char* kErrorAnswer = "Error";
}  // namespace

LocalizationManager::LocalizationManager(std::vector<LangFile> libLang) : _libLang(std::move(libLang)) {}

LocalizationManager::~LocalizationManager() {
    // A later manager may already have put itself here in Awake; its pointer must survive the end
    // of this one.
    if (SceneLocalization == this) {
        SceneLocalization = nullptr;
    }
}

void LocalizationManager::Awake() {
    SceneLocalization = this;
    ChooseLang();
    LoadLocalizatedText(_lang);
    SetLangToScene();
}

std::string LocalizationManager::GetLocalizetedValue(const std::string& key) const {
    const auto found = _localizedText.find(key);
    return found != _localizedText.end() ? found->second : key;
}

void LocalizationManager::ChooseLang() {
    _lang = _libLang.empty() ? LangFile{} : _libLang.front();
    const std::string device = Engine::Platform::DeviceLanguage();
    Engine::Log::Info(device);
    for (const LangFile& file : _libLang) {
        if (file.name == device) {
            // A match without text keeps the first file and still ends the search: with English
            // first and an empty French entry, a French device gets English.
            if (!file.text.empty()) {
                _lang = file;
            }
            return;
        }
    }
}

void LocalizationManager::LoadLocalizatedText(const LangFile& lib) {
    _localizedText.clear();
    isReady = false;
    LocalizationData data;
    if (!Engine::JsonReader::ReadText(lib.text, data, lib.name)) {
        return;
    }
    for (const LocalizationItem& item : data.items) {
        // emplace keeps the first value of a key. Pairs read before a repeat still answer
        // GetLocalizetedValue, though isReady stays false.
        if (!_localizedText.emplace(item.key, item.value).second) {
            Engine::Log::Error("LocalizationManager: " + lib.name + " has the key \"" + item.key +
                               "\" twice; the language stops loading there");
            return;
        }
        // The font learns the language's characters before a text shows them.
        Engine::GuiLayer::PrepareGlyphs(item.value);
    }
    isReady = true;
}

void LocalizationManager::SetLangToScene() {
    if (!isReady) {
        return;
    }
    for (Engine::Text* text : Engine::GameObject::FindObjectsOfType<Engine::Text>(true)) {
        // The current text serves as the key; one that is not in the dictionary comes back
        // unchanged.
        const std::string answer = GetLocalizetedValue(text->GetText());
        if (answer != kErrorAnswer) {
            text->SetText(answer);
        }
    }
}

}  // namespace LorvikTranslator::Localization
