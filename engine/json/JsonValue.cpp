/*
 * Turns JSON text into a tree of values, answers queries on it and writes it back as text. Parse
 * hands the text to nlohmann's event parser, whose calls JsonTextBuilder turns straight into
 * nodes; ToText goes the other way, copying the tree into an ordered nlohmann document and dumping
 * that. Queries reach a node through Find, Elements and Members and convert it with the TryGet
 * overloads, to which As and Get add logging and a fallback. Lookups that find nothing answer
 * references to shared constants, so they can be chained.
 */
#include "engine/json/JsonValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// Deeper documents are refused rather than risking the stack of whoever walks them later.
constexpr std::size_t kMaxDepth = 512;

// The accessors return references, so their "nothing there" answers need objects that outlive the
// call.
const JsonValue kNull;
const std::vector<JsonValue> kNoElements;
const std::vector<JsonMember> kNoMembers;

// "[json.exception.parse_error.101] parse error at ..." reads better without the bracketed code.
std::string WithoutExceptionId(std::string text) {
    if (!text.empty() && text.front() == '[') {
        const std::size_t end = text.find("] ");
        if (end != std::string::npos) {
            text.erase(0, end + 2);
        }
    }
    return text;
}

// The words for T in "expected ..." messages. bool has to be tested first, because it is an
// integral type too.
template <class T>
const char* Wanted() {
    if constexpr (std::is_same_v<T, bool>) {
        return "a boolean";
    } else if constexpr (std::is_integral_v<T>) {
        return "an integer";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else {
        return "a string";
    }
}

// Whether `value` is a whole number that T can hold.
template <class T>
bool FitsWhole(double value) {
    if (!std::isfinite(value) || value != std::trunc(value)) {
        return false;
    }
    // The upper bound is exclusive: max() itself may round up to a double beyond the range.
    return value >= static_cast<double>(std::numeric_limits<T>::min()) &&
           value < -static_cast<double>(std::numeric_limits<T>::min());
}

// Copies a value and everything below it, recursing once per nesting level.
Json ToJson(const JsonValue& value) {
    switch (value.Type()) {
        case JsonType::Null:
            return nullptr;
        case JsonType::Bool:
            return value.AsBool();
        case JsonType::Number:
            // Integers stay apart from doubles so that large ones keep all their digits and 5 is
            // written as 5, not 5.0.
            if (value.IsInteger()) {
                return value.AsInt64();
            }
            return value.AsDouble();
        case JsonType::String:
            return value.AsString();
        case JsonType::Array: {
            // Starting from an explicit array keeps an empty one as []; a default Json would be
            // written as null. The object case below does the same for {}.
            Json array = Json::array();
            for (const JsonValue& element : value.Elements()) {
                array.push_back(ToJson(element));
            }
            return array;
        }
        case JsonType::Object: {
            Json object = Json::object();
            for (const JsonMember& member : value.Members()) {
                // Assigning by name folds duplicates into the first one's place with the last
                // one's value: members a=1, b=2, a=3 are written as a=3, b=2.
                object[member.name] = ToJson(member.value);
            }
            return object;
        }
    }
    return nullptr;
}

}  // namespace

// Builds the value tree straight from the parser's events: no intermediate document, members in
// text order, and a depth limit that a recursive conversion would not have.
class JsonTextBuilder {
public:
    using Sax = nlohmann::json;

    // Slot already leaves a null in place, so there is nothing to fill in.
    bool null() {
        Slot();
        return true;
    }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Sax::number_integer_t value) { return Add(std::int64_t{value}); }
    // The parser reports integers without a minus sign here. Up to 9223372036854775807 they are
    // stored as integers; from 9223372036854775808 on they become doubles, may lose low digits and
    // no longer count as IsInteger.
    bool number_unsigned(Sax::number_unsigned_t value) {
        if (value > static_cast<Sax::number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Add(static_cast<double>(value));
        }
        return Add(static_cast<std::int64_t>(value));
    }
    bool number_float(Sax::number_float_t value, const Sax::string_t&) { return Add(double{value}); }
    bool string(Sax::string_t& value) { return Add(std::move(value)); }
    // JSON text has no binary values; the parser's event interface merely requires the method.
    bool binary(Sax::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open<std::vector<JsonMember>>(); }
    // Held until the member's value arrives. Slot then takes it, before a nested object can
    // overwrite it with keys of its own.
    bool key(Sax::string_t& name) {
        _key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open<std::vector<JsonValue>>(); }
    bool end_array() { return Close(); }
    // Returning false stops the parser; the stored text is what marks the result as failed.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        _error = WithoutExceptionId(error.what());
        return false;
    }

    // Callable only on an expiring builder, since it moves the tree or the error out. After an
    // error the half-built tree is dropped.
    JsonParseResult Result() && {
        if (!_error.empty()) {
            return {JsonValue(), std::move(_error)};
        }
        return {std::move(_root), ""};
    }

private:
    // A new null value where the next one goes. Values are then filled in place: moving whole
    // values around here trips a false uninitialised-use warning of g++ 12 on the variant.
    JsonValue& Slot() {
        // With no container open, the value is the document itself.
        if (_open.empty()) {
            return _root;
        }
        JsonValue::Data& parent = _open.back()->_data;
        if (auto* elements = std::get_if<std::vector<JsonValue>>(&parent)) {
            return elements->emplace_back();
        }
        JsonMember& member = std::get<std::vector<JsonMember>>(parent).emplace_back();
        member.name = std::move(_key);
        return member.value;
    }

    // T must be exactly one of the variant's alternatives, which is why the number events convert
    // to std::int64_t or double before calling this.
    template <class T>
    bool Add(T value) {
        Slot()._data.emplace<T>(std::move(value));
        return true;
    }

    template <class Container>
    bool Open() {
        // Counts the containers already open: level 512 is still accepted, and the 513th stops the
        // parse.
        if (_open.size() >= kMaxDepth) {
            _error = "the document nests deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        // The node must sit in its parent before its address is taken, because later children are
        // added through that pointer.
        JsonValue& container = Slot();
        container._data.emplace<Container>();
        _open.push_back(&container);
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    JsonValue _root;
    // The containers not yet closed, outermost first. The pointers lead into the parents' vectors
    // and stay valid because only the innermost container grows: a parent gets its next element,
    // and may reallocate, only after Close has dropped the pointer to the child.
    std::vector<JsonValue*> _open;
    std::string _key;
    std::string _error;
};

JsonValue JsonValue::MakeArray() {
    JsonValue value;
    value._data.emplace<std::vector<JsonValue>>();
    return value;
}

JsonValue JsonValue::MakeObject() {
    JsonValue value;
    value._data.emplace<std::vector<JsonMember>>();
    return value;
}

JsonParseResult JsonValue::Parse(std::string_view text) {
    JsonTextBuilder builder;
    try {
        nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& error) {
        // Syntax errors arrive through parse_error; this catches what is thrown instead, such as a
        // failed allocation, to keep Parse from throwing.
        return {JsonValue(), WithoutExceptionId(error.what())};
    }
    return std::move(builder).Result();
}

JsonType JsonValue::Type() const {
    // The cases follow the order of the alternatives in Data and must change with it. Indices 2
    // and 3, integer and double, are both Number.
    switch (_data.index()) {
        case 0:
            return JsonType::Null;
        case 1:
            return JsonType::Bool;
        case 2:
        case 3:
            return JsonType::Number;
        case 4:
            return JsonType::String;
        case 5:
            return JsonType::Array;
        default:
            return JsonType::Object;
    }
}

// Only a number shows its value; the text of a string is not repeated in messages.
std::string JsonValue::Describe() const {
    switch (Type()) {
        case JsonType::Null:
            return "null";
        case JsonType::Bool:
            return "a boolean";
        case JsonType::Number:
            return "the number " + ToText();
        case JsonType::String:
            return "a string";
        case JsonType::Array:
            return "an array";
        case JsonType::Object:
            return "an object";
    }
    return "null";
}

// A value that is neither array nor object falls through to the empty member list and gives 0.
// Duplicate names in an object count separately.
std::size_t JsonValue::Size() const {
    return IsArray() ? Elements().size() : Members().size();
}

const JsonValue& JsonValue::operator[](std::size_t index) const {
    const std::vector<JsonValue>& elements = Elements();
    return index < elements.size() ? elements[index] : kNull;
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
    const JsonValue* member = Find(name);
    return member != nullptr ? *member : kNull;
}

// Searches from the back, which makes the later of two equal names win. The cost is linear in the
// number of members.
const JsonValue* JsonValue::Find(std::string_view name) const {
    const std::vector<JsonMember>& members = Members();
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->name == name) {
            return &it->value;
        }
    }
    return nullptr;
}

const std::vector<JsonValue>& JsonValue::Elements() const {
    const auto* elements = std::get_if<std::vector<JsonValue>>(&_data);
    return elements != nullptr ? *elements : kNoElements;
}

const std::vector<JsonMember>& JsonValue::Members() const {
    const auto* members = std::get_if<std::vector<JsonMember>>(&_data);
    return members != nullptr ? *members : kNoMembers;
}

// The returned reference, like others into this array, may dangle after the next Append, which can
// reallocate the list.
JsonValue& JsonValue::Append(JsonValue element) {
    if (IsNull()) {
        _data.emplace<std::vector<JsonValue>>();
    }
    auto* elements = std::get_if<std::vector<JsonValue>>(&_data);
    if (elements == nullptr) {
        throw std::logic_error("JsonValue::Append on " + Describe());
    }
    elements->push_back(std::move(element));
    return elements->back();
}

JsonValue& JsonValue::Set(std::string name, JsonValue value) {
    if (IsNull()) {
        _data.emplace<std::vector<JsonMember>>();
    }
    auto* members = std::get_if<std::vector<JsonMember>>(&_data);
    if (members == nullptr) {
        throw std::logic_error("JsonValue::Set on " + Describe());
    }
    // Searches in the same direction as Find, so the member replaced is the one that readers see;
    // an earlier duplicate stays as it is.
    for (auto it = members->rbegin(); it != members->rend(); ++it) {
        if (it->name == name) {
            it->value = std::move(value);
            return it->value;
        }
    }
    members->push_back({std::move(name), std::move(value)});
    return members->back().value;
}

bool JsonValue::TryGet(bool& out) const {
    if (const bool* value = std::get_if<bool>(&_data)) {
        out = *value;
        return true;
    }
    return false;
}

// Goes through the 64-bit getter and so takes 3.0 as 3 as well; 2147483648 is refused rather than
// wrapped.
bool JsonValue::TryGet(int& out) const {
    std::int64_t wide = 0;
    if (!TryGet(wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(wide);
    return true;
}

bool JsonValue::TryGet(std::int64_t& out) const {
    if (const auto* integer = std::get_if<std::int64_t>(&_data)) {
        out = *integer;
        return true;
    }
    // Numbers written with a fraction or exponent are stored as doubles: 1e3 gives 1000, while 2.5
    // is refused.
    const auto* number = std::get_if<double>(&_data);
    if (number == nullptr || !FitsWhole<std::int64_t>(*number)) {
        return false;
    }
    out = static_cast<std::int64_t>(*number);
    return true;
}

bool JsonValue::TryGet(float& out) const {
    double wide = 0.0;
    if (!TryGet(wide)) {
        return false;
    }
    // A double past the float's range has no float: it becomes the largest one of its sign.
    out = static_cast<float>(std::clamp(wide, -static_cast<double>(std::numeric_limits<float>::max()),
                                        static_cast<double>(std::numeric_limits<float>::max())));
    return true;
}

bool JsonValue::TryGet(double& out) const {
    if (const auto* integer = std::get_if<std::int64_t>(&_data)) {
        // Integers beyond 2^53 in magnitude may be rounded: 9007199254740993 becomes
        // 9007199254740992.
        out = static_cast<double>(*integer);
        return true;
    }
    if (const auto* number = std::get_if<double>(&_data)) {
        out = *number;
        return true;
    }
    return false;
}

bool JsonValue::TryGet(std::string& out) const {
    if (const auto* text = std::get_if<std::string>(&_data)) {
        out = *text;
        return true;
    }
    return false;
}

template <class T>
T JsonValue::As(T fallback) const {
    T value{};
    if (TryGet(value)) {
        return value;
    }
    Log::Error(std::string("JSON: expected ") + Wanted<T>() + ", found " + Describe());
    return fallback;
}

// Only a missing member is silent. One that is present but null counts as the wrong type, so it is
// logged before the fallback is returned.
template <class T>
T JsonValue::Get(std::string_view name, T fallback) const {
    const JsonValue* member = Find(name);
    if (member == nullptr) {
        return fallback;
    }
    T value{};
    if (member->TryGet(value)) {
        return value;
    }
    Log::Error("JSON member '" + std::string(name) + "': expected " + Wanted<T>() + ", found " +
               member->Describe());
    return fallback;
}

bool JsonValue::AsBool(bool fallback) const {
    return As(fallback);
}
int JsonValue::AsInt(int fallback) const {
    return As(fallback);
}
std::int64_t JsonValue::AsInt64(std::int64_t fallback) const {
    return As(fallback);
}
float JsonValue::AsFloat(float fallback) const {
    return As(fallback);
}
double JsonValue::AsDouble(double fallback) const {
    return As(fallback);
}
std::string JsonValue::AsString(std::string_view fallback) const {
    // Converted first because T is deduced from the argument, and TryGet has no overload for a
    // string_view.
    return As(std::string(fallback));
}

bool JsonValue::GetBool(std::string_view name, bool fallback) const {
    return Get(name, fallback);
}
int JsonValue::GetInt(std::string_view name, int fallback) const {
    return Get(name, fallback);
}
std::int64_t JsonValue::GetInt64(std::string_view name, std::int64_t fallback) const {
    return Get(name, fallback);
}
float JsonValue::GetFloat(std::string_view name, float fallback) const {
    return Get(name, fallback);
}
double JsonValue::GetDouble(std::string_view name, double fallback) const {
    return Get(name, fallback);
}
std::string JsonValue::GetString(std::string_view name, std::string_view fallback) const {
    return Get(name, std::string(fallback));
}

std::string JsonValue::ToText(int indent) const {
    // The false leaves non-ASCII characters unescaped; the replace handler substitutes invalid
    // UTF-8, where the default handler would throw.
    return ToJson(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool JsonValue::operator==(const JsonValue& other) const {
    // The variant compares the stored alternative first, so integer 1 and double 1.0 differ.
    // Objects with the same members in another order differ too.
    return _data == other._data;
}

}  // namespace Engine
