/*
 * Reads the note presets from popups.json and sets up the pop-up system that shows them.
 * AuthoredPresets gives a default preset plus a list of presets tied to a type; Build passes that
 * library and a note recipe, BuildNote, to the component, then sets the pool's values. Build reads
 * the file for the pool settings and AuthoredPresets reads it again for the presets, so each can
 * be called without the other.
 */
#include "content/ui/PopUpsBuilder.h"

#include <array>
#include <string>
#include <utility>

#include "content/DataFields.h"
#include "content/DataFile.h"
#include "content/DataReport.h"
#include "content/ui/UiBuild.h"
#include "engine/json/JsonReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/support/IGPopUpSample.h"
#include "game/support/IGPopUps.h"

namespace Tilefleet::Content {

using InGamePopUps::IGPopUpPreset;
using InGamePopUps::PresetType;

namespace {

constexpr const char* kFile = "popups.json";
constexpr Engine::Vector2 kNoteSize{320.0f, 100.0f};
constexpr float kIconSize = 80.0f;
constexpr int kFontSize = 64;

// The strings are matched exactly, letter case included, against "type" in the data, so "Healty"
// has to be spelled there as it is here. A new kind of note needs an entry in this table, and the
// array's size of 5 raised with it.
constexpr std::array<std::pair<const char*, PresetType>, 5> kTypes{{{"Unit", PresetType::Unit},
                                                                    {"Money", PresetType::Money},
                                                                    {"Healty", PresetType::Healty},
                                                                    {"Attack", PresetType::Attack},
                                                                    {"Speed", PresetType::Speed}}};

// A null value returns without a report and a malformed one is reported. Both leave out as it was,
// so whatever the caller put there beforehand serves as the default.
void ReadPair(const Engine::JsonValue& value, const std::string& member, Engine::Vector2& out) {
    if (value.IsNull()) {
        return;
    }
    if (!value.IsArray() || value.Size() != 2 || !value[0].IsNumber() || !value[1].IsNumber()) {
        DataReport::BadMember(kFile, member, "is not two numbers", "the preset's own is kept");
        return;
    }
    out = {value[0].AsFloat(), value[1].AsFloat()};
}

// Starts from a default-built preset and reads the members over it. The path, such as
// "presets[2]", goes into the names of reported members so that the faulty entry can be found in
// the data.
IGPopUpPreset ReadPreset(const Engine::JsonValue& value, const std::string& path) {
    IGPopUpPreset preset;
    Engine::JsonReader reader(value, std::string(kFile) + ":" + path);
    reader.Read("sprite", preset.icon.sprite);
    DataFields::ReadColor(reader, kFile, "color", preset.icon.color);
    reader.Read("text", preset.text);
    reader.Read("flyDuration", preset.flyDuration);
    ReadPair(value["localOffset"], path + ".localOffset", preset.localOffset);
    ReadPair(value["animationArea"], path + ".animationArea", preset.animationArea);
    DataFields::AtLeast(kFile, path + ".flyDuration", preset.flyDuration, 0.0f, 1.0f);
    return preset;
}

// Writes out only on a match; after false the caller's value is unchanged and must not be taken
// for a result.
bool TypeNamed(const std::string& name, PresetType& out) {
    for (const auto& [typeName, type] : kTypes) {
        if (name == typeName) {
            out = type;
            return true;
        }
    }
    return false;
}

// One note: a faded group with its icon left of its text.
void BuildNote(Engine::GameObject& root) {
    UiBuild::Widget(root, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, kNoteSize, {0.0f, 0.0f});
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    // Notes float over other widgets, so the whole group lets presses through to what lies under
    // it.
    group.SetBlocksRaycasts(false);
    Engine::Image& icon = UiBuild::Panel("Icon", root, {0.0f, (kNoteSize.y - kIconSize) / 2.0f},
                                         {kIconSize, kIconSize}, Engine::Color::White());
    icon.SetRaycastTarget(false);
    // The text takes what the icon leaves: it starts at 80 + 10 = 90 and is 320 - 90 = 230 wide.
    Engine::Text& text = UiBuild::Label("Text", root, {kIconSize + 10.0f, 0.0f},
                                        {kNoteSize.x - kIconSize - 10.0f, kNoteSize.y}, "", kFontSize,
                                        Engine::Color::White(), Engine::TextAnchor::MiddleLeft);
    root.AddComponent<InGamePopUps::IGPopUpSample>().SetWidgets(group, icon, text);
}

}  // namespace

InGamePopUps::IGPopUpPresets PopUpsBuilder::AuthoredPresets() {
    InGamePopUps::IGPopUpPresets library;
    const Engine::JsonValue document = DataFile::Read(kFile);
    library._defaultPopUpPreset = ReadPreset(document["default"], "default");
    const Engine::JsonValue& presets = document["presets"];
    // Without a list the loop does not run, and the library holds the default preset alone. Two
    // entries of the same type are both kept, in file order.
    for (std::size_t i = 0; presets.IsArray() && i < presets.Size(); ++i) {
        const std::string path = "presets[" + std::to_string(i) + "]";
        PresetType type = PresetType::Unit;
        if (!TypeNamed(presets[i]["type"].AsString(), type)) {
            DataReport::BadMember(kFile, path + ".type", "names no kind of note", "the preset is left out");
            continue;
        }
        library._presetAssociations.emplace_back(type, ReadPreset(presets[i], path));
    }
    return library;
}

InGamePopUps::IGPopUps& PopUpsBuilder::Build(Engine::GameObject& canvas) {
    const Engine::JsonValue document = DataFile::Read(kFile);
    Engine::GameObject& object = Engine::GameObject::Create("IGPopUps");
    // Wired before it wakes and makes its pool.
    object.SetActive(false);
    // BuildNote is handed over as a function and is not run at this point.
    auto& popUps = object.AddComponent<InGamePopUps::IGPopUps>(AuthoredPresets(),
                                                               Engine::Template("UI/PopUp", &BuildNote));
    // The component's own value is the fallback here, so the data overrides it only where it gives
    // a usable one. The lower limit of 1 is checked after the read, and still before the object is
    // activated, because the pool is made from this number.
    popUps._poolSize = document["poolSize"].AsInt(popUps._poolSize);
    popUps._expandPoolOnOwerflow = document["expandPoolOnOwerflow"].AsBool(popUps._expandPoolOnOwerflow);
    DataFields::AtLeast(kFile, "poolSize", popUps._poolSize, 1, 10);
    popUps._canvasToDisplayIn = &canvas;
    object.SetActive(true);
    return popUps;
}

}  // namespace Tilefleet::Content
