/*
 * Turns the vessels document into a checked list and answers lookups by kind. Read fills the
 * entries through ReadJson and then runs Check on each, so later code sees clamped numbers and a
 * limited crew. Authored keeps the list of the data file for the rest of the run, and Find
 * searches it, so the pointers Find returns stay valid.
 */
#include "content/vessels/VesselDef.h"

#include "content/DataFields.h"
#include "content/DataFile.h"
#include "content/DataReport.h"

namespace Tilefleet::Content {

void VesselDef::ReadJson(Engine::JsonReader& reader) {
    reader.Read("kind", Kind);
    reader.Read("name", Name);
    reader.Read("steering", Steering);
    reader.Read("startRaft", StartRaft);
    reader.Read("crew", Crew);
    reader.Read("body", Body);
    reader.Read("systems", Systems);
    reader.Read("arrivalSound", ArrivalSound);
    // Goes through a local because DeathEventDelay is optional: it stays unset unless the reader
    // reports the member as read, which differs from a delay of 0.
    if (float delay = 0.0f; reader.Read("deathEventDelay", delay)) {
        DeathEventDelay = delay;
    }
    reader.Read("actionSounds", ActionSounds);
    reader.Read("moveLoop", MoveLoop);
    reader.Read("battleLoop", BattleLoop);
    reader.Read("cameraGroup", CameraGroup);
    reader.Read("plateFarInfo", PlateFarInfo);
    // Must come after both reads, since the fallback copies Kind.
    if (Name.empty()) {
        Name = Kind;
    }
}

void VesselDef::Check(std::string_view file, const std::string& at) {
    Body.Check(file, at + ".body");
    if (!DataFields::IsTemplateOf(file, at + ".startRaft", StartRaft, "Rafts/", "Rafts/Raft is used")) {
        StartRaft = "Rafts/Raft";
    }
    if (DeathEventDelay) {
        DataFields::Clamp(file, at + ".deathEventDelay", *DeathEventDelay, 0.0f, kMostDeathEventDelay);
    }
    std::vector<std::string> crew;
    // Filters into a copy, so the index in each report is the unit's place in the file.
    for (std::size_t i = 0; i < Crew.size(); ++i) {
        if (DataFields::IsTemplateOf(file, at + ".crew[" + std::to_string(i) + "]", Crew[i], "Units/",
                                     "it is left out")) {
            crew.push_back(Crew[i]);
        }
    }
    // The limit counts only units that passed: 40 listed with 5 rejected leaves 35, cut to the
    // first 32.
    if (crew.size() > kMostCrew) {
        DataReport::BadMember(
            file, at + ".crew",
            "has " + std::to_string(crew.size()) + " units, more than " + std::to_string(kMostCrew),
            "the first " + std::to_string(kMostCrew) + " are used");
        crew.resize(kMostCrew);
    }
    Crew = std::move(crew);
}

std::vector<VesselDef> VesselDef::Read(const Engine::JsonValue& document, std::string_view file) {
    std::vector<VesselDef> vessels;
    if (!document.IsObject()) {
        return vessels;
    }
    Engine::JsonReader reader(document, std::string(file));
    reader.Read("vessels", vessels);
    for (std::size_t i = 0; i < vessels.size(); ++i) {
        vessels[i].Check(file, "vessels[" + std::to_string(i) + "]");
    }
    return vessels;
}

const std::vector<VesselDef>& VesselDef::Authored() {
    static const std::vector<VesselDef> vessels = Read(DataFile::Read(kFile));
    return vessels;
}

const VesselDef* VesselDef::Find(std::string_view kind) {
    // With two vessels of one kind, the first in the file wins.
    for (const VesselDef& vessel : Authored()) {
        if (vessel.Kind == kind) {
            return &vessel;
        }
    }
    return nullptr;
}

}  // namespace Tilefleet::Content
