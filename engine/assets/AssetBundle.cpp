/*
 * Reads a bundle file whole, parses it as JSON and copies out the template names, the texts and
 * the optional manifest. Failure to read or parse ends the load with null and a message, while
 * single entries of the wrong type are merely left out.
 */
#include "engine/assets/AssetBundle.h"

#include <fstream>
#include <sstream>

#include "engine/json/JsonValue.h"

namespace Engine {

// `error` is written only on failure, so callers should judge by the returned pointer and not by
// the string.
std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file,
                                                       std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    JsonParseResult parsed = JsonValue::Parse(text.str());
    if (!parsed.Ok() || !parsed.value.IsObject()) {
        error = file.string() + " is no bundle (a JSON object)";
        return nullptr;
    }
    auto bundle = std::make_unique<AssetBundle>();
    for (const JsonValue& name : parsed.value["templates"].Elements()) {
        std::string templateName;
        // Elements that are not strings are skipped without a message; repeated names collapse in
        // the set.
        if (name.TryGet(templateName)) {
            bundle->_templates.insert(std::move(templateName));
        }
    }
    for (const JsonMember& member : parsed.value["texts"].Members()) {
        std::string value;
        if (member.value.TryGet(value)) {
            // emplace does not overwrite, so if a name comes twice the first text stays.
            bundle->_texts.emplace(member.name, std::move(value));
        }
    }
    // Without this member the manifest stays unset, which differs from a manifest that lists
    // nothing.
    if (const JsonValue* manifest = parsed.value.Find("manifest")) {
        bundle->_manifest = AssetBundleManifest::FromJson(*manifest);
    }
    return bundle;
}

// Null for an unknown name. The pointer refers to the bundle's own string, so it must not outlive
// the bundle.
const std::string* AssetBundle::Text(std::string_view name) const {
    const auto found = _texts.find(std::string(name));
    return found != _texts.end() ? &found->second : nullptr;
}

}  // namespace Engine
