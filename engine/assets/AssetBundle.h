#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/AssetBundleManifest.h"

namespace Engine {

// A named set of assets read from one file: templates (the names of scene object templates it
// makes available), texts by name, and for the main bundle the manifest of the others. The file is
// JSON: {"templates": ["..."], "texts": {"name": "..."}, "manifest": {"bundle": ["dependency"]}}.
class AssetBundle {
public:
    // Null, with `error` saying why, when the file cannot be read or is no such object.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::string& error);

    bool HasTemplate(std::string_view name) const { return _templates.contains(std::string(name)); }
    const std::string* Text(std::string_view name) const;
    // The manifest, for the bundle that carries one.
    const std::optional<AssetBundleManifest>& Manifest() const { return _manifest; }

private:
    std::unordered_set<std::string> _templates;
    std::unordered_map<std::string, std::string> _texts;
    std::optional<AssetBundleManifest> _manifest;
};

}  // namespace Engine
