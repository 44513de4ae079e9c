#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/log/Log.h"

namespace Engine {

class JsonReader;

// A record read by member name: it says which members it has, e.g.
//   void ReadJson(JsonReader& reader) { reader.Read("ivTime", ivTime); reader.Read("items", items); }
template <class T>
concept JsonRecord = requires(T& record, JsonReader& reader) {
    record.ReadJson(reader);
};

// Fills a record from a JSON object member by member. A missing member keeps the field's default
// silently; a member of the wrong type keeps the default and logs an error naming the member by
// its path ("AdsTime.items[2].key"). Members the record does not ask for are ignored. Lists take
// the elements that have the right type and log the others.
class JsonReader {
public:
    // `path` names the object in messages; empty for an anonymous one.
    explicit JsonReader(const JsonValue& object, std::string path = "");
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // Parses `text` and reads `record` from it. False, after logging, when the text is not JSON or
    // not an object; the record then keeps its defaults.
    template <JsonRecord T>
    static bool ReadText(std::string_view text, T& record, std::string_view name = "");

    // As ReadText, but a text that is not JSON, or not an object, is only answered false and not
    // logged: a parse error quotes the text, and some texts must not reach the log.
    template <JsonRecord T>
    static bool ReadTextSilently(std::string_view text, T& record, std::string_view name = "");

    const JsonValue& Source() const { return _object; }
    bool Has(std::string_view name) const { return _object.Has(name); }
    // Members of the wrong type met so far by this reader and the readers of its nested records.
    int ErrorCount() const { return *_errors; }

    // True when the member was there with the right type and has been stored.
    bool Read(std::string_view name, bool& out);
    bool Read(std::string_view name, int& out);
    bool Read(std::string_view name, std::int64_t& out);
    bool Read(std::string_view name, float& out);
    bool Read(std::string_view name, double& out);
    bool Read(std::string_view name, std::string& out);
    // Any JSON at all, kept as it is.
    bool Read(std::string_view name, JsonValue& out);
    template <JsonRecord T>
    bool Read(std::string_view name, T& out);
    template <class T>
    bool Read(std::string_view name, std::vector<T>& out);

private:
    JsonReader(const JsonValue& object, std::string path, int* errors);

    std::string PathOf(std::string_view name) const;
    void WrongType(const std::string& path, const char* wanted, const JsonValue& found);

    template <class T>
    bool ReadMember(std::string_view name, T& out);
    // One value into `out`, which keeps its value when `value` does not fit.
    template <class T>
    bool Convert(const JsonValue& value, T& out, const std::string& path);
    bool Convert(const JsonValue& value, JsonValue& out, const std::string& path);
    template <JsonRecord T>
    bool Convert(const JsonValue& value, T& out, const std::string& path);
    template <class T>
    bool Convert(const JsonValue& value, std::vector<T>& out, const std::string& path);

    static const char* Wanted(const bool*) { return "a boolean"; }
    static const char* Wanted(const int*) { return "an integer"; }
    static const char* Wanted(const std::int64_t*) { return "an integer"; }
    static const char* Wanted(const float*) { return "a number"; }
    static const char* Wanted(const double*) { return "a number"; }
    static const char* Wanted(const std::string*) { return "a string"; }

    const JsonValue& _object;
    std::string _path;
    int _ownErrors = 0;
    int* _errors;
};

template <JsonRecord T>
bool JsonReader::ReadText(std::string_view text, T& record, std::string_view name) {
    JsonParseResult parsed = JsonValue::Parse(text);
    const std::string label = name.empty() ? std::string("record") : std::string(name);
    if (!parsed.Ok()) {
        Log::Error("JSON " + label + ": " + parsed.error);
        return false;
    }
    if (!parsed.value.IsObject()) {
        Log::Error("JSON " + label + ": expected an object, found " + parsed.value.Describe());
        return false;
    }
    JsonReader reader(parsed.value, std::string(name));
    record.ReadJson(reader);
    return true;
}

template <JsonRecord T>
bool JsonReader::ReadTextSilently(std::string_view text, T& record, std::string_view name) {
    const JsonParseResult parsed = JsonValue::Parse(text);
    if (!parsed.Ok() || !parsed.value.IsObject()) {
        return false;
    }
    JsonReader reader(parsed.value, std::string(name));
    record.ReadJson(reader);
    return true;
}

template <JsonRecord T>
bool JsonReader::Read(std::string_view name, T& out) {
    return ReadMember(name, out);
}

template <class T>
bool JsonReader::Read(std::string_view name, std::vector<T>& out) {
    return ReadMember(name, out);
}

template <class T>
bool JsonReader::ReadMember(std::string_view name, T& out) {
    const JsonValue* member = _object.Find(name);
    return member != nullptr && Convert(*member, out, PathOf(name));
}

template <class T>
bool JsonReader::Convert(const JsonValue& value, T& out, const std::string& path) {
    if (value.TryGet(out)) {
        return true;
    }
    WrongType(path, Wanted(&out), value);
    return false;
}

template <JsonRecord T>
bool JsonReader::Convert(const JsonValue& value, T& out, const std::string& path) {
    if (!value.IsObject()) {
        WrongType(path, "an object", value);
        return false;
    }
    JsonReader nested(value, path, _errors);
    out.ReadJson(nested);
    return true;
}

template <class T>
bool JsonReader::Convert(const JsonValue& value, std::vector<T>& out, const std::string& path) {
    if (!value.IsArray()) {
        WrongType(path, "an array", value);
        return false;
    }
    std::vector<T> list;
    list.reserve(value.Size());
    bool whole = true;
    for (std::size_t i = 0; i < value.Size(); ++i) {
        T element{};
        if (Convert(value[i], element, path + "[" + std::to_string(i) + "]")) {
            list.push_back(std::move(element));
        } else {
            whole = false;
        }
    }
    out = std::move(list);
    return whole;
}

}  // namespace Engine
