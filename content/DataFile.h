#pragma once
#include <filesystem>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace Tilefleet::Content {

// The authored JSON documents of the data folder.
class DataFile {
public:
    static std::filesystem::path PathOf(std::string_view name);
    // The document data/<name>; null, after logging an error, when it cannot be read or parsed.
    static Engine::JsonValue Read(std::string_view name);
};

}  // namespace Tilefleet::Content
