#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

enum class JsonType { Null, Bool, Number, String, Array, Object };

struct JsonMember;
struct JsonParseResult;

// A JSON document as game code sees it: parsed from text, queried by type, member and index,
// built and written back as text. Reading never throws: a missing member or index reads as null,
// and a typed getter of the wrong type logs an error and answers its default. Objects keep their
// members in text order; of two members with the same name the later one wins.
class JsonValue {
public:
    // Defined below JsonMember: building the variant needs both of its list types complete.
    JsonValue();
    JsonValue(std::nullptr_t);  // NOLINT(google-explicit-constructor)
    JsonValue(bool value);      // NOLINT(google-explicit-constructor)
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonValue(T value);  // NOLINT(google-explicit-constructor)
    template <std::floating_point T>
    JsonValue(T value);                // NOLINT(google-explicit-constructor)
    JsonValue(const char* text);       // NOLINT(google-explicit-constructor)
    JsonValue(std::string text);       // NOLINT(google-explicit-constructor)
    JsonValue(std::string_view text);  // NOLINT(google-explicit-constructor)

    static JsonValue MakeArray();
    static JsonValue MakeObject();
    // Never throws: on a fault the result carries the error text and a null value.
    static JsonParseResult Parse(std::string_view text);

    JsonType Type() const;
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsBool() const { return Type() == JsonType::Bool; }
    bool IsNumber() const { return Type() == JsonType::Number; }
    // A number written without fraction or exponent (or built from an integer).
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_data); }
    bool IsString() const { return Type() == JsonType::String; }
    bool IsArray() const { return Type() == JsonType::Array; }
    bool IsObject() const { return Type() == JsonType::Object; }
    // "a string", "the number 2.5", "an object", ...: for messages about wrong types.
    std::string Describe() const;

    // Elements of an array or members of an object; 0 for anything else.
    std::size_t Size() const;
    // The element, or null when this is not an array or the index is out of range.
    const JsonValue& operator[](std::size_t index) const;
    // The member, or null when this is not an object or has no such member.
    const JsonValue& operator[](std::string_view name) const;
    const JsonValue* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // Empty for values of another type.
    const std::vector<JsonValue>& Elements() const;
    const std::vector<JsonMember>& Members() const;

    // Building. A null value becomes an array or an object on the first call; using one on a value
    // of another type throws std::logic_error.
    JsonValue& Append(JsonValue element);
    // Replaces a member of the same name in place, else adds it at the end.
    JsonValue& Set(std::string name, JsonValue value);

    // This value as the type asked for, or `fallback` (after logging an error) when it is of
    // another type. An integer getter takes a number with no fractional part in its range.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0.0f) const;
    double AsDouble(double fallback = 0.0) const;
    std::string AsString(std::string_view fallback = "") const;

    // A member as the type asked for: `fallback` without a word when the member is missing, and
    // after logging an error that names the member when it is of another type.
    bool GetBool(std::string_view name, bool fallback = false) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    std::int64_t GetInt64(std::string_view name, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    double GetDouble(std::string_view name, double fallback = 0.0) const;
    std::string GetString(std::string_view name, std::string_view fallback = "") const;

    // Non-throwing conversions behind the getters: false, leaving `out` alone, on another type.
    bool TryGet(bool& out) const;
    bool TryGet(int& out) const;
    bool TryGet(std::int64_t& out) const;
    bool TryGet(float& out) const;
    bool TryGet(double& out) const;
    bool TryGet(std::string& out) const;

    // Compact text by default; `indent` spaces per level otherwise. Non-finite numbers are written
    // as null and invalid UTF-8 in texts is replaced, so the result is always valid JSON.
    std::string ToText(int indent = -1) const;

    bool operator==(const JsonValue& other) const;

private:
    friend class JsonTextBuilder;
    using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<JsonValue>,
                              std::vector<JsonMember>>;

    template <std::integral T>
    static Data FromIntegral(T value);

    template <class T>
    T Get(std::string_view name, T fallback) const;
    template <class T>
    T As(T fallback) const;

    Data _data;
};

struct JsonMember {
    std::string name;
    JsonValue value;

    bool operator==(const JsonMember&) const = default;
};

template <std::integral T>
JsonValue::Data JsonValue::FromIntegral(T value) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
        if (value > static_cast<std::uint64_t>(INT64_MAX)) {
            return static_cast<double>(value);
        }
    }
    return static_cast<std::int64_t>(value);
}

inline JsonValue::JsonValue() = default;
inline JsonValue::JsonValue(std::nullptr_t) {}
inline JsonValue::JsonValue(bool value) : _data(value) {}
template <std::integral T>
requires(!std::same_as<T, bool>) JsonValue::JsonValue(T value) : _data(FromIntegral(value)) {}
template <std::floating_point T>
JsonValue::JsonValue(T value) : _data(static_cast<double>(value)) {}
inline JsonValue::JsonValue(const char* text) : _data(std::string(text)) {}
inline JsonValue::JsonValue(std::string text) : _data(std::move(text)) {}
inline JsonValue::JsonValue(std::string_view text) : _data(std::string(text)) {}

struct JsonParseResult {
    JsonValue value;
    std::string error;  // empty when the text was valid

    bool Ok() const { return error.empty(); }
};

}  // namespace Engine
