/*
 * Fills the tuning values of the reward panels from JSON, over defaults that the structs already
 * carry. Authored reads the file and passes the document to Read, which reads the five groups and
 * then checks the wheel and a number of single values. The checks must follow the reading, as they
 * work on the values now in the object and put defaults back where a limit is broken.
 */
#include "content/ui/RewardsDef.h"

#include <algorithm>
#include <string>

#include "content/DataFields.h"
#include "content/DataFile.h"
#include "content/DataReport.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/log/Log.h"

namespace Tilefleet::Content {

void RewardsDef::Wheel::ReadJson(Engine::JsonReader& reader) {
    reader.Read("angles", Angles);
    reader.Read("multipliers", Multipliers);
    reader.Read("maxAngle", MaxAngle);
    reader.Read("minAngle", MinAngle);
    reader.Read("speed", Speed);
    reader.Read("spinSpeedBonus", SpinSpeedBonus);
    reader.Read("spinSeconds", SpinSeconds);
}

void RewardsDef::DayLine::ReadJson(Engine::JsonReader& reader) {
    reader.Read("money", Money);
    reader.Read("crystals", Crystals);
    reader.Read("colourCount", ColourCount);
}

void RewardsDef::Gift::ReadJson(Engine::JsonReader& reader) {
    reader.Read("money", Money);
    reader.Read("crystals", Crystals);
}

void RewardsDef::CrystalOffers::ReadJson(Engine::JsonReader& reader) {
    reader.Read("firstBelow", FirstBelow);
    reader.Read("othersAtMost", OthersAtMost);
}

void RewardsDef::TabBar::ReadJson(Engine::JsonReader& reader) {
    reader.Read("fadeSpeed", FadeSpeed);
    reader.Read("iconGrowth", IconGrowth);
    reader.Read("firstIconScale", FirstIconScale);
}

namespace {
// The wheel's limits must fall, one sector between each two.
void CheckWheel(std::string_view file, RewardsDef::Wheel& wheel) {
    // A default-built wheel supplies the replacements, because the one passed in has already been
    // overwritten by the data.
    const RewardsDef::Wheel fallback;
    // Sorted when read backwards means never rising forwards, and adjacent_find then rules out
    // equal neighbours. So 80, 40, 40, -80 passes the first test and fails the second, which would
    // otherwise allow a sector of no width.
    const bool falling = std::is_sorted(wheel.Angles.rbegin(), wheel.Angles.rend()) &&
                         std::adjacent_find(wheel.Angles.begin(), wheel.Angles.end()) == wheel.Angles.end();
    if (wheel.Angles.size() < 2 || !falling || wheel.Multipliers.size() + 1 != wheel.Angles.size()) {
        DataReport::BadMember(file, "wheel.angles", "needs falling limits, one more than wheel.multipliers",
                              "the default sectors are used");
        // Limits and multipliers are replaced together even if only one list is wrong, because
        // they belong together by index: five limits enclose four sectors, and four multipliers go
        // with them.
        wheel.Angles = fallback.Angles;
        wheel.Multipliers = fallback.Multipliers;
    }
    if (wheel.MinAngle >= wheel.MaxAngle) {
        DataReport::BadMember(file, "wheel.minAngle", "is not below wheel.maxAngle",
                              "the default swing is used");
        // Both ends are replaced, since one default beside one authored end could again be the
        // wrong way round: with 100 and 90 authored, restoring only the upper end would give 100
        // and 88.
        wheel.MinAngle = fallback.MinAngle;
        wheel.MaxAngle = fallback.MaxAngle;
    }
    DataFields::AtLeast(file, "wheel.speed", wheel.Speed, 1.0f, fallback.Speed);
    DataFields::AtLeast(file, "wheel.spinSpeedBonus", wheel.SpinSpeedBonus, 0.0f, fallback.SpinSpeedBonus);
    DataFields::AtLeast(file, "wheel.spinSeconds", wheel.SpinSeconds, 0.0f, fallback.SpinSeconds);
}
}  // namespace

void RewardsDef::Read(const Engine::JsonValue& document, std::string_view name) {
    if (!document.IsObject()) {
        Engine::Log::Error(std::string(name) + ": expected an object; the panels' defaults are used");
        return;
    }
    Engine::JsonReader reader(document, std::string(name));
    reader.Read("wheel", WheelDef);
    reader.Read("dayLine", DayLineDef);
    reader.Read("gift", GiftDef);
    reader.Read("crystalOffers", CrystalOffersDef);
    reader.Read("tabBar", TabBarDef);
    CheckWheel(name, WheelDef);
    // Fresh defaults, for the same reason as in CheckWheel: the members have been read over by
    // now.
    const DayLine days;
    const Gift gift;
    const TabBar tabs;
    DataFields::AtLeast(name, "dayLine.money", DayLineDef.Money, 0, days.Money);
    DataFields::AtLeast(name, "dayLine.crystals", DayLineDef.Crystals, 0, days.Crystals);
    // The amounts paid may be 0, but the colour count has a lower limit of 1.
    DataFields::AtLeast(name, "dayLine.colourCount", DayLineDef.ColourCount, 1, days.ColourCount);
    DataFields::AtLeast(name, "gift.money", GiftDef.Money, 0, gift.Money);
    DataFields::AtLeast(name, "gift.crystals", GiftDef.Crystals, 0, gift.Crystals);
    DataFields::AtLeast(name, "tabBar.fadeSpeed", TabBarDef.FadeSpeed, 0.1f, tabs.FadeSpeed);
}

RewardsDef RewardsDef::Authored() {
    RewardsDef def;
    const Engine::JsonValue document = DataFile::Read(kFile);
    // A null document ends here with its own message, so Read does not report it a second time as
    // not being an object.
    if (document.IsNull()) {
        Engine::Log::Error(std::string(kFile) + ": the panels' defaults are used");
        return def;
    }
    def.Read(document, kFile);
    return def;
}

}  // namespace Tilefleet::Content
