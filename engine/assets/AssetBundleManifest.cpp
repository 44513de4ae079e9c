/*
 * Builds the map from bundle name to dependency names out of JSON and answers lookups by
 * reference, without copying lists.
 */
#include "engine/assets/AssetBundleManifest.h"

#include "engine/json/JsonValue.h"

namespace Engine {

namespace {
// Shared empty list with static lifetime, so that a lookup that finds nothing still has something
// lasting to refer to.
const std::vector<std::string> kNone;
}  // namespace

AssetBundleManifest AssetBundleManifest::FromJson(const JsonValue& value) {
    AssetBundleManifest manifest;
    for (const JsonMember& member : value.Members()) {
        // The entry is made before its elements are read, so a bundle with no dependencies is
        // still recorded, with an empty list.
        std::vector<std::string>& dependencies = manifest._dependencies[member.name];
        for (const JsonValue& element : member.value.Elements()) {
            std::string name;
            if (element.TryGet(name)) {
                dependencies.push_back(std::move(name));
            }
        }
    }
    return manifest;
}

// Gives direct dependencies only; a caller that wants the whole chain has to follow it. The
// reference to a listed bundle's names lives as long as the manifest.
const std::vector<std::string>& AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
    const auto found = _dependencies.find(std::string(bundle));
    return found != _dependencies.end() ? found->second : kNone;
}

}  // namespace Engine
