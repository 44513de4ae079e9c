/*
 * Fills the level scene's settings from JSON: Authored loads the document, Read copies its members
 * over the values already in the object, and the checks that follow replace those out of range.
 * Replacements come from a freshly constructed definition, so one bad value does not discard the
 * rest. The framing is the exception, as its four numbers stand or fall together.
 */
#include "content/scenes/LevelSceneDef.h"

#include <string>

#include "content/DataFields.h"
#include "content/DataFile.h"
#include "content/DataReport.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"

namespace Tilefleet::Content {

namespace {
constexpr float kMinFieldOfView = 1.0f;
constexpr float kMaxFieldOfView = 179.0f;
}  // namespace

void LevelSceneDef::ReadFraming(Engine::JsonReader& reader, std::string_view name,
                                const Voral::World::CameraLook::Framing& defaults) {
    reader.Read("framingSide", Framing.side);
    reader.Read("framingBottom", Framing.bottom);
    reader.Read("framingTop", Framing.top);
    reader.Read("framingMaxScale", Framing.maxScale);
    // A NaN fails these comparisons and counts as not sensible. The members are judged together
    // because they depend on each other: a framingBottom of 0.9 with the default top of 0.82
    // fails, and even a good framingSide is then replaced.
    const bool sensible = Framing.maxScale >= 1.0f && Framing.side > 0.0f && Framing.side <= 0.5f &&
                          Framing.bottom >= 0.0f && Framing.bottom < Framing.top && Framing.top <= 1.0f;
    if (!sensible) {
        DataReport::BadMember(
            name, "framingSide, framingBottom, framingTop, framingMaxScale",
            "leave no room on screen (side 0 to 0.5, 0 <= bottom < top <= 1, a largest scale of 1 or more)",
            "the default framing is used");
        Framing = defaults;
    }
}

void LevelSceneDef::Read(const Engine::JsonValue& document, std::string_view name) {
    if (!document.IsObject()) {
        Engine::Log::Error(std::string(name) + ": expected an object, found " + document.Describe() +
                           "; the level scene's defaults are used");
        return;
    }
    const LevelSceneDef defaults;
    Engine::JsonReader reader(document, std::string(name));
    DataFields::ReadVector(reader, name, "lookOffset", LookOffset);
    DataFields::ReadVector(reader, name, "lookAngle", LookAngle);
    reader.Read("fieldOfView", FieldOfView);
    reader.Read("playerCameraPriority", PlayerCameraPriority);
    DataFields::ReadColor(reader, name, "playerRails", PlayerRails);
    reader.Read("loseMenuSeconds", LoseMenuSeconds);
    ReadFraming(reader, name, defaults.Framing);
    // Written as a negated range so that a NaN, which fails both comparisons, is replaced too; 1
    // and 179 themselves pass.
    if (!(FieldOfView >= kMinFieldOfView && FieldOfView <= kMaxFieldOfView)) {
        DataReport::BadMember(name, "fieldOfView",
                              "is " + DataReport::Number(FieldOfView) + ", outside 1 to 179 degrees",
                              DataReport::Number(defaults.FieldOfView) + " is used");
        FieldOfView = defaults.FieldOfView;
    }
    DataFields::AtLeast(name, "playerCameraPriority", PlayerCameraPriority, 1, defaults.PlayerCameraPriority);
    DataFields::AtLeast(name, "loseMenuSeconds", LoseMenuSeconds, 0.0f, defaults.LoseMenuSeconds);
}

LevelSceneDef LevelSceneDef::Authored() {
    LevelSceneDef def;
    const Engine::JsonValue document = DataFile::Read(kFile);
    // Stops here so that Read does not report the null document a second time as not an object.
    if (document.IsNull()) {
        Engine::Log::Error(std::string(kFile) + ": the level scene's defaults are used");
        return def;
    }
    def.Read(document, kFile);
    return def;
}

}  // namespace Tilefleet::Content
