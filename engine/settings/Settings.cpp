/*
 * Holds a parsed JSON tree and answers typed reads by dotted path. LoadFile reads the text and
 * hands it to Parse, which stores the tree; the getters find their value through Lookup, the
 * single-value ones by way of Typed. Install moves new contents into the one shared instance that
 * Current refers to, so a reference from Current sees the new values afterwards.
 */
#include "engine/settings/Settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/BoundedFile.h"

namespace Engine {

// Starts as an empty object, so reads before any Parse simply find nothing and give their
// fallbacks.
struct Settings::Data {
    nlohmann::json root = nlohmann::json::object();
};

namespace {
Settings& Installed() {
    static Settings settings;
    return settings;
}

// The value at a dotted path, or null when some part of the path is missing.
const nlohmann::json* Lookup(const nlohmann::json& root, std::string_view path) {
    // For "console.secretName" the first round takes the key "console" and leaves "secretName";
    // the second finds no dot, takes the rest as the key and empties the path, which ends the
    // loop. An empty path gives the root itself.
    const nlohmann::json* node = &root;
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string key(path.substr(0, dot));
        if (!node->is_object()) {
            return nullptr;
        }
        auto it = node->find(key);
        if (it == node->end()) {
            return nullptr;
        }
        node = &*it;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return node;
}

void WrongType(std::string_view path, const char* wanted, const nlohmann::json& found) {
    Log::Error("Setting '" + std::string(path) + "' should be " + wanted + " but is " + found.type_name());
}

// The value at `path` as a T: the fallback when it is missing or, with an error logged, of
// another type.
template <class T>
T Typed(const nlohmann::json& root, std::string_view path, T fallback,
        bool (nlohmann::json::*isType)() const noexcept, const char* wanted) {
    const nlohmann::json* value = Lookup(root, path);
    if (value == nullptr) {
        return fallback;
    }
    // A JSON null counts as present: it fails this test and is logged, while a missing value gives
    // the fallback silently.
    if (!(value->*isType)()) {
        WrongType(path, wanted, *value);
        return fallback;
    }
    return value->get<T>();
}
}  // namespace

Settings::Settings() : _data(std::make_unique<Data>()) {}
// Defined here because destroying or moving the pointer's target needs the complete Data type. A
// moved-from Settings has no Data, so it must be assigned to before it is read or parsed into
// again.
Settings::~Settings() = default;
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;

bool Settings::LoadFile(const std::filesystem::path& file, Settings& out, std::string& error) {
    std::string text;
    if (!BoundedFile::Read(file, text, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    if (!Parse(text, out, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool Settings::Parse(std::string_view text, Settings& out, std::string& error) {
    // The last argument turns exceptions off; bad text comes back as a discarded value instead.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "the settings must be a JSON object";
        return false;
    }
    // Reached after both checks, so a failed Parse leaves the earlier contents of `out` in place.
    out._data->root = std::move(root);
    return true;
}

std::filesystem::path Settings::DefaultFile() {
    return std::filesystem::path(TILEFLEET_DATA_DIR) / "settings.json";
}

const Settings& Settings::Current() {
    return Installed();
}

void Settings::Install(Settings settings) {
    Installed() = std::move(settings);
}

bool Settings::Has(std::string_view path) const {
    return Lookup(_data->root, path) != nullptr;
}

std::string Settings::GetString(std::string_view path, std::string_view fallback) const {
    return Typed(_data->root, path, std::string(fallback), &nlohmann::json::is_string, "a text");
}

int Settings::GetInt(std::string_view path, int fallback) const {
    // A number written as 3.0 is held as floating point and is refused here with an error, whereas
    // GetNumber accepts both 3 and 3.0.
    return Typed(_data->root, path, fallback, &nlohmann::json::is_number_integer, "a whole number");
}

double Settings::GetNumber(std::string_view path, double fallback) const {
    return Typed(_data->root, path, fallback, &nlohmann::json::is_number, "a number");
}

bool Settings::GetBool(std::string_view path, bool fallback) const {
    return Typed(_data->root, path, fallback, &nlohmann::json::is_boolean, "true or false");
}

std::vector<std::string> Settings::GetStringList(std::string_view path) const {
    std::vector<std::string> list;
    const nlohmann::json* value = Lookup(_data->root, path);
    if (value == nullptr) {
        return list;
    }
    if (!value->is_array()) {
        WrongType(path, "a list of texts", *value);
        return list;
    }
    for (const nlohmann::json& item : *value) {
        if (!item.is_string()) {
            WrongType(path, "a list of texts", *value);
            // One element of another type drops the whole list, including the texts already
            // collected.
            return {};
        }
        list.push_back(item.get<std::string>());
    }
    return list;
}

bool Settings::IsStringList(std::string_view path) const {
    const nlohmann::json* value = Lookup(_data->root, path);
    // An empty array passes. Nothing is logged, so this can tell an empty list from a missing or
    // malformed one, which GetStringList answers alike.
    return value != nullptr && value->is_array() &&
           std::all_of(value->begin(), value->end(),
                       [](const nlohmann::json& item) { return item.is_string(); });
}

}  // namespace Engine
