/*
 * Turns JSON members into vectors and colours and checks template names against the library. Both
 * readers fill a local first and assign `out` only once the value has passed, so a rejected one
 * never leaves it half changed.
 */
#include "content/DataFields.h"

#include <optional>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/scene/TemplateLibrary.h"

namespace Tilefleet::Content {

void DataFields::ReadVector(Engine::JsonReader& reader, std::string_view file, const char* member,
                            Engine::Vector3& out) {
    std::vector<float> numbers;
    if (!reader.Read(member, numbers)) {
        return;
    }
    // This also guards the three index reads below: [1, 2] is reported and `out` stays as it was.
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

bool DataFields::IsTemplateOf(std::string_view file, const std::string& member, const std::string& name,
                              std::string_view folder, const std::string& outcome) {
    if (!Engine::TemplateLibrary::Has(name)) {
        DataReport::BadMember(file, member, "names no template '" + name + "'", outcome);
        return false;
    }
    // Searching backwards from position 0 can match only at the start: with \"Rafts/\",
    // \"Rafts/Raft\" passes and \"Units/Rafts/Raft\" does not.
    if (name.rfind(folder, 0) != 0) {
        DataReport::BadMember(
            file, member, "names '" + name + "', which is no " + std::string(folder) + " template", outcome);
        return false;
    }
    return true;
}

}  // namespace Tilefleet::Content
