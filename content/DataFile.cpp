/*
 * Loads a data document in three steps: a bounded read, the overrides applied to the text, then
 * the parse.
 */
#include "content/DataFile.h"

#include <string>

#include "content/DataOverrides.h"
#include "engine/log/Log.h"
#include "engine/platform/BoundedFile.h"

namespace Tilefleet::Content {

// An absolute `name` would replace the folder, as path's operator/ does.
std::filesystem::path DataFile::PathOf(std::string_view name) {
    return std::filesystem::path(TILEFLEET_DATA_DIR) / name;
}

Engine::JsonValue DataFile::Read(std::string_view name) {
    const std::filesystem::path path = PathOf(name);
    std::string text;
    std::string error;
    if (!Engine::BoundedFile::Read(path, text, error)) {
        Engine::Log::Error("Data file " + path.string() + " " + error);
        return {};
    }
    // Text that does not parse comes back from Apply unchanged, so the error logged below
    // describes the file as written.
    Engine::JsonParseResult parsed = Engine::JsonValue::Parse(DataOverrides::Apply(name, text));
    if (!parsed.Ok()) {
        Engine::Log::Error("Data file " + path.string() + ": " + parsed.error);
        return {};
    }
    return std::move(parsed.value);
}

}  // namespace Tilefleet::Content
