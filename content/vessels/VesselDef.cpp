#include "content/vessels/VesselDef.h"

#include "content/DataFile.h"
#include "engine/log/Log.h"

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
    if (float delay = 0.0f; reader.Read("deathEventDelay", delay)) {
        DeathEventDelay = delay;
    }
    reader.Read("actionSounds", ActionSounds);
    reader.Read("moveLoop", MoveLoop);
    reader.Read("battleLoop", BattleLoop);
    reader.Read("cameraGroup", CameraGroup);
    reader.Read("plateFarInfo", PlateFarInfo);
    if (Name.empty()) {
        Name = Kind;
    }
}

const std::vector<VesselDef>& VesselDef::Authored() {
    static const std::vector<VesselDef> vessels = DataFile::ReadList<VesselDef>("vessels.json", "vessels");
    return vessels;
}

const VesselDef* VesselDef::Find(std::string_view kind) {
    for (const VesselDef& vessel : Authored()) {
        if (vessel.Kind == kind) {
            return &vessel;
        }
    }
    return nullptr;
}

}  // namespace Tilefleet::Content
