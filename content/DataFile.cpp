#include "content/DataFile.h"

#include <fstream>
#include <sstream>
#include <string>

#include "content/DataOverrides.h"
#include "engine/log/Log.h"

namespace Tilefleet::Content {

std::filesystem::path DataFile::PathOf(std::string_view name) {
    return std::filesystem::path(TILEFLEET_DATA_DIR) / name;
}

Engine::JsonValue DataFile::Read(std::string_view name) {
    const std::filesystem::path path = PathOf(name);
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        Engine::Log::Error("Data file " + path.string() + " cannot be read");
        return {};
    }
    std::ostringstream text;
    text << stream.rdbuf();
    Engine::JsonParseResult parsed = Engine::JsonValue::Parse(DataOverrides::Apply(name, text.str()));
    if (!parsed.Ok()) {
        Engine::Log::Error("Data file " + path.string() + ": " + parsed.error);
        return {};
    }
    return std::move(parsed.value);
}

}  // namespace Tilefleet::Content
