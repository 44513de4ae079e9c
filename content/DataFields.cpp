#include "content/DataFields.h"

#include <optional>
#include <vector>

#include "engine/json/JsonReader.h"

namespace Tilefleet::Content {

void DataFields::ReadVector(Engine::JsonReader& reader, std::string_view file, const char* member,
                            Engine::Vector3& out) {
    std::vector<float> numbers;
    if (!reader.Read(member, numbers)) {
        return;
    }
    if (numbers.size() != 3) {
        DataReport::BadMember(file, member, "needs three numbers [x, y, z]", "the default is used");
        return;
    }
    out = Engine::Vector3(numbers[0], numbers[1], numbers[2]);
}

void DataFields::ReadColor(Engine::JsonReader& reader, std::string_view file, const char* member,
                           Engine::Color& out) {
    std::string text;
    if (!reader.Read(member, text)) {
        return;
    }
    if (const std::optional<Engine::Color> color = Engine::Color::ParseHtml(text)) {
        out = *color;
        return;
    }
    DataReport::BadMember(file, member, "'" + text + "' is no colour (#RRGGBB)", "the default is used");
}

}  // namespace Tilefleet::Content
