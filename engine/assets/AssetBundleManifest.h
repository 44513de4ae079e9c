#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class JsonValue;

// What the main bundle says of the others: each bundle's direct dependencies, in order.
class AssetBundleManifest {
public:
    // From an object of bundle names to arrays of names; members of another form are skipped.
    static AssetBundleManifest FromJson(const JsonValue& value);

    // Empty for a bundle the manifest does not list.
    const std::vector<std::string>& GetDirectDependencies(std::string_view bundle) const;

private:
    std::unordered_map<std::string, std::vector<std::string>> _dependencies;
};

}  // namespace Engine
