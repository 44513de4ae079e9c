/*
 * Reads typed members of a JSON object and counts the mismatched ones. The Read overloads here
 * forward to ReadMember, and WrongType logs a mismatch under the member's full path without
 * throwing.
 */
#include "engine/json/JsonReader.h"

namespace Engine {

JsonReader::JsonReader(const JsonValue& object, std::string path)
    : _object(object), _path(std::move(path)), _errors(&_ownErrors) {}

// Counts into the caller's counter, so several readers can share one total. The pointer must be
// non-null and outlive the reader, since WrongType writes through it.
JsonReader::JsonReader(const JsonValue& object, std::string path, int* errors)
    : _object(object), _path(std::move(path)), _errors(errors) {}

// Path "ship" and name "speed" give "ship.speed"; with an empty path the result is plain "speed".
std::string JsonReader::PathOf(std::string_view name) const {
    return _path.empty() ? std::string(name) : _path + "." + std::string(name);
}

void JsonReader::WrongType(const std::string& path, const char* wanted, const JsonValue& found) {
    ++*_errors;
    Log::Error("JSON member '" + path + "': expected " + wanted + ", found " + found.Describe() +
               "; keeping the default");
}

// A JsonValue can take any JSON type, so this conversion always succeeds and has no use for the
// path.
bool JsonReader::Convert(const JsonValue& value, JsonValue& out, const std::string&) {
    out = value;
    return true;
}

bool JsonReader::Read(std::string_view name, bool& out) {
    return ReadMember(name, out);
}

bool JsonReader::Read(std::string_view name, int& out) {
    return ReadMember(name, out);
}

bool JsonReader::Read(std::string_view name, std::int64_t& out) {
    return ReadMember(name, out);
}

bool JsonReader::Read(std::string_view name, float& out) {
    return ReadMember(name, out);
}

bool JsonReader::Read(std::string_view name, double& out) {
    return ReadMember(name, out);
}

bool JsonReader::Read(std::string_view name, std::string& out) {
    return ReadMember(name, out);
}

bool JsonReader::Read(std::string_view name, JsonValue& out) {
    return ReadMember(name, out);
}

}  // namespace Engine
