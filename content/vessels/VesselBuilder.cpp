#include "content/vessels/VesselBuilder.h"

#include "content/vessels/ShipPlateBuilder.h"
#include "content/vessels/VesselDef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/core/IPaintable.h"
#include "game/core/JoystickToShip.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/SimpleMove.h"
#include "game/units/StartUnitsToShip.h"
#include "game/world/AppearanceEnemySystem.h"
#include "game/world/BattleSounder.h"
#include "game/world/CameraSystem.h"
#include "game/world/DeathEventSystem.h"
#include "game/world/MoveSounder.h"
#include "game/world/ShipDisplayer.h"
#include "game/world/Sounder.h"

namespace Tilefleet::Content {

namespace {
constexpr float kArrivalSoundSeconds = 1.0f;
constexpr float kActionSoundSeconds = 0.35f;
// Whole beats and swells: the loops' ends meet their starts.
constexpr float kLoopSeconds = 2.0f;

void AddSteering(Engine::GameObject& root, const VesselDef& def) {
    if (def.Steering == "joystick") {
        root.AddComponent<Voral::Core::JoystickToShip>();
    } else if (def.Steering == "keyboard") {
        root.AddComponent<Voral::Core::Utility::SimpleMove>();
    } else if (def.Steering != "none") {
        Engine::Log::Error("Vessel '" + def.Kind + "': unknown steering '" + def.Steering +
                           "'; none is used");
    }
}
Voral::Core::Raft& AddStartRaft(Engine::GameObject& root, const VesselDef& def) {
    std::string startRaft = def.StartRaft;
    if (!Engine::TemplateLibrary::Has(startRaft)) {
        Engine::Log::Error("Vessel '" + def.Kind + "': no raft template '" + startRaft +
                           "'; Rafts/Raft is used");
        startRaft = "Rafts/Raft";
    }
    Engine::GameObject& raft = Engine::GameObject::Instantiate(
        startRaft, Engine::Vector3(0.0f), Engine::kIdentityRotation, &root.GetTransform());
    raft.SetName("Raft");
    return *raft.GetComponent<Voral::Core::Raft>();
}

// A ship announcing itself: a warning pulse and its sound when it appears.
void AddArrivalWarning(Engine::GameObject& root, const VesselDef& def) {
    if (def.ArrivalSound.empty()) {
        return;
    }
    root.AddComponent<Engine::AudioSource>().SetPlayOnAwake(false);
    root.AddComponent<Voral::World::Sounder>().shot = {
        Engine::AudioClip::Create(def.ArrivalSound, kArrivalSoundSeconds)};
    root.AddComponent<Voral::World::AppearanceEnemySystem>();
}

// The player's own sounds: one-shots on the root, each loop on a player of its own below it.
// Made before the ship, whose systems find them on creation.
template <class Loop>
void AddLoop(Engine::GameObject& root, const char* name, const std::string& clip) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &root.GetTransform());
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(true);
    source.SetClip(Engine::AudioClip::Create(clip, kLoopSeconds));
    object.AddComponent<Loop>();
}

void AddActionSounds(Engine::GameObject& root, const VesselDef& def) {
    if (def.ActionSounds.empty()) {
        return;
    }
    root.AddComponent<Engine::AudioSource>().SetPlayOnAwake(false);
    auto& sounder = root.AddComponent<Voral::World::Sounder>();
    for (const std::string& clip : def.ActionSounds) {
        sounder.shot.push_back(Engine::AudioClip::Create(clip, kActionSoundSeconds));
    }
    AddLoop<Voral::World::MoveSounder>(root, "MoveSound", def.MoveLoop);
    AddLoop<Voral::World::BattleSounder>(root, "BattleSound", def.BattleLoop);
}

// The group the camera frames, its first member the starting tile. Made before the ship, whose
// camera system finds it on creation.
void AddCameraGroup(Engine::GameObject& root, const VesselDef& def, Voral::Core::Raft& raft) {
    if (!def.CameraGroup) {
        return;
    }
    Engine::GameObject& object = Engine::GameObject::Create("CameraGroup", &root.GetTransform());
    object.AddComponent<Engine::CameraTargetGroup>().AddMember(raft.GetTransform(), 1.0f,
                                                               Voral::World::CameraSystem::kRaftRadius);
}

// Only a scene with a place for plates on its HUD shows them.
void AddPlate(Engine::GameObject& root, const VesselDef& def) {
    if (Engine::GameObject::FindWithTag(Voral::Utility::ShipDisplayer::kHolderTag) != nullptr) {
        ShipPlateBuilder::Build(root, def.PlateFarInfo);
    }
}

// What listens for the ship's end (the boss stage) hears of it a while after the ship was beaten.
void AddDeathEvent(Engine::GameObject& root, const VesselDef& def) {
    if (def.DeathEventDelay) {
        root.AddComponent<Voral::World::DeathEventSystem>()._delay = *def.DeathEventDelay;
    }
}

// The crew stands on the deck as children of the ship and boards on the ship's first frame.
void AddCrew(Engine::GameObject& root, const VesselDef& def) {
    if (def.Crew.empty()) {
        return;
    }
    for (const std::string& unit : def.Crew) {
        if (!Engine::TemplateLibrary::Has(unit)) {
            Engine::Log::Error("Vessel '" + def.Kind + "': no unit template '" + unit + "'");
            continue;
        }
        Engine::GameObject::Instantiate(unit,
                                        root.GetTransform().TransformPoint(Engine::Vector3(0.0f, 0.5f, 0.0f)),
                                        Engine::kIdentityRotation, &root.GetTransform());
    }
    root.AddComponent<Voral::Units::StartUnitsToShip>();
}
}  // namespace

void VesselBuilder::Build(Engine::GameObject& root, const VesselDef& def) {
    root.SetName(def.Name);
    // The body comes first: the ship's movement finds it when the ship is created.
    def.Body.ApplyTo(root.AddComponent<Engine::Rigidbody>());
    // The first tile comes before the ship, so that the systems it builds on creation see it.
    Voral::Core::Raft& raft = AddStartRaft(root, def);
    AddActionSounds(root, def);
    AddCameraGroup(root, def, raft);
    auto& ship = root.AddComponent<Voral::Core::Ship>(def.Systems);
    AddSteering(root, def);
    // Listed at once, so that a ship assembled raft by raft before its first frame already counts
    // its first tile as a neighbour.
    ship.Rafts.emplace_back(&raft);
    // The skin systems painted the ship as they joined, before its first tile was listed.
    if (ship.HasSystem<Voral::Core::IPaintable>()) {
        ship.GetSystem<Voral::Core::IPaintable>().Paint();
    }
    AddCrew(root, def);
    AddArrivalWarning(root, def);
    AddDeathEvent(root, def);
    AddPlate(root, def);
}

}  // namespace Tilefleet::Content
