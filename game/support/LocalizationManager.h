#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace LorvikTranslator::Localization {

// Translates the texts of a scene: picks the language file named like the device language (the
// first file when none is), loads its pairs, rewrites every text of the scene that is a key, and
// answers lookups by key for code.
class LocalizationManager : public Engine::Component {
public:
    // A language file as the scene holds it: its name ("English") and its JSON text.
    struct LangFile {
        std::string name;
        std::string text;
    };

    // The manager of the current scene.
    static inline LocalizationManager* SceneLocalization = nullptr;

    // `libLang` are the scene's language files; the first is the fallback.
    explicit LocalizationManager(std::vector<LangFile> libLang);
    ~LocalizationManager() override;

    void Awake() override;

    // The text for `key`, or the key itself when there is none.
    std::string GetLocalizetedValue(const std::string& key) const;
    bool GetIsReady() const { return isReady; }
    void ChooseLang();
    void LoadLang() { LoadLocalizatedText(_lang); }
    // Loads `lib` into a fresh dictionary; a repeated key stops the loading and leaves the manager
    // not ready.
    void LoadLocalizatedText(const LangFile& lib);
    // Rewrites every text of the scene, shown or hidden, whose text is a key.
    void SetLangToScene();
    // The chosen language file's name.
    const std::string& LangName() const { return _lang.name; }

private:
    std::vector<LangFile> _libLang;
    LangFile _lang;
    std::unordered_map<std::string, std::string> _localizedText;
    bool isReady = false;
};

}  // namespace LorvikTranslator::Localization
