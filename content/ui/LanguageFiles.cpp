/*
 * Turns the names listed in lang/languages.json into language texts and hands them to a
 * localization manager component. Load reads the list, then one JSON file for each entry that is a
 * string; AddManager calls Load each time and passes the result on as the component is added.
 */
#include "content/ui/LanguageFiles.h"

#include <string>

#include "content/DataFile.h"
#include "content/DataReport.h"
#include "engine/scene/GameObject.h"

namespace Tilefleet::Content {

using LorvikTranslator::Localization::LocalizationManager;

namespace {
constexpr const char* kListFile = "lang/languages.json";
}  // namespace

std::vector<LocalizationManager::LangFile> LanguageFiles::Load() {
    std::vector<LocalizationManager::LangFile> files;
    const Engine::JsonValue list = DataFile::Read(kListFile);
    const Engine::JsonValue& names = list["languages"];
    if (!names.IsArray()) {
        DataReport::BadMember(kListFile, "languages", "is not a list", "no language is loaded");
        return files;
    }
    for (std::size_t i = 0; i < names.Size(); ++i) {
        if (!names[i].IsString()) {
            DataReport::BadMember(kListFile, "languages[" + std::to_string(i) + "]", "is not a name",
                                  "it is left out");
            continue;
        }
        const std::string name = names[i].AsString();
        const Engine::JsonValue document = DataFile::Read("lang/" + name + ".json");
        // A document that reads as null adds no entry, so positions can differ from the list: if
        // the second of three is null, the third lands at index 1.
        if (!document.IsNull()) {
            files.push_back({name, document.ToText()});
        }
    }
    return files;
}

LocalizationManager& LanguageFiles::AddManager(Engine::GameObject& object) {
    return object.AddComponent<LocalizationManager>(Load());
}

}  // namespace Tilefleet::Content
