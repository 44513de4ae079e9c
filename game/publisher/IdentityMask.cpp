#include "game/publisher/IdentityMask.h"

#include "engine/json/JsonValue.h"

namespace Orix {

namespace {
constexpr const char* kHidden = "***";

bool Identifies(const std::string& member) {
    return member == "unionid" || member == "certification";
}

std::string Unreadable(std::string_view text) {
    return "(an unreadable text of " + std::to_string(text.size()) + " bytes)";
}

// A text that opens like a JSON document is one, or a broken one: either way it is masked.
bool LooksLikeJson(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

Engine::JsonValue Masked(const Engine::JsonValue& value);

Engine::JsonValue MaskedText(const std::string& text) {
    if (!LooksLikeJson(text)) {
        return text;
    }
    const Engine::JsonParseResult parsed = Engine::JsonValue::Parse(text);
    return parsed.Ok() ? Masked(parsed.value).ToText() : Unreadable(text);
}

Engine::JsonValue Masked(const Engine::JsonValue& value) {
    if (value.IsString()) {
        return MaskedText(value.AsString());
    }
    if (value.IsArray()) {
        Engine::JsonValue list = Engine::JsonValue::MakeArray();
        for (const Engine::JsonValue& element : value.Elements()) {
            list.Append(Masked(element));
        }
        return list;
    }
    if (!value.IsObject()) {
        return value;
    }
    // Built member by member, so that a name given twice keeps both entries masked.
    Engine::JsonValue object = Engine::JsonValue::MakeObject();
    for (const Engine::JsonMember& member : value.Members()) {
        object.Set(member.name, Identifies(member.name) ? Engine::JsonValue(kHidden) : Masked(member.value));
    }
    return object;
}
}  // namespace

std::string IdentityMask::Loggable(std::string_view text) {
    const Engine::JsonParseResult parsed = Engine::JsonValue::Parse(text);
    return parsed.Ok() ? Masked(parsed.value).ToText() : Unreadable(text);
}

}  // namespace Orix
