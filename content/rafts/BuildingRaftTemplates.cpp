// The raft tiles that carry a building, loose in the sea: a tile like any other with its building
// on it, its parts drawn in their own colours and its trim in the colour of the ship it joins.
#include <string>

#include "content/balance/BuildingsData.h"
#include "content/rafts/BuildingRaftsDef.h"
#include "content/rafts/RaftTileBuilder.h"
#include "content/rafts/RaftTileDef.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/core/GameLayers.h"
#include "game/core/Raft.h"
#include "game/skins/SkinSystem.h"
#include "game/specialization/AircraftController.h"
#include "game/specialization/MagnetSpec.h"
#include "game/specialization/MedicineSpec.h"
#include "game/specialization/SpecWithStaticUnit.h"
#include "game/specialization/TowerSpec.h"
#include "game/specialization/UnitSpawnerSpec.h"
#include "game/specialization/VentSpec.h"
#include "game/specialization/WeaponarySpec.h"
#include "game/units/StaticUnit.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
namespace Spec = Voral::TileSpecialization;

// The colours a loose tile shows until a ship paints it: the trims like the loose rails.
constexpr Color kLooseTrim{0.92f, 0.88f, 0.78f, 1.0f};
constexpr Color kMarkerColor{0.35f, 0.85f, 1.0f, 0.45f};
// Where the fan turns, the magnet pulls to, the tower's gun stands and the aircraft flies.
constexpr float kFanHeight = 0.95f;
constexpr float kPullHeight = 1.0f;
constexpr float kMarkerHeight = 0.1f;
constexpr float kTowerTop = 1.6f;
constexpr float kFlightHeight = 2.2f;
constexpr float kDeckTop = 0.08f;

const BuildingRaftsDef& Def() {
    return BuildingRaftsDef::Authored();
}

// A loose tile with a wooden deck and pale rails, as the sea shows them.
void BuildTile(GameObject& root, const char* name) {
    root.SetName(name);
    RaftTileBuilder::Build(root, RaftTileDef::Authored());
    Voral::Skins::SkinSystem::PaintTile(
        *root.GetComponent<Voral::Core::Raft>(), Engine::Material::Create("LooseRails", kLooseTrim),
        Engine::Material::Create("LooseDeck", Voral::Skins::SkinSystem::kWood));
}

GameObject& AddPart(GameObject& parent, const std::string& mesh, Vector3 position = Vector3(0.0f),
                    Color color = Color::White()) {
    GameObject& part = GameObject::Create(mesh, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    part.AddComponent<Engine::MeshFilter>().SetMesh(Engine::Mesh::Create(mesh));
    part.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Engine::Material::Create(mesh, color));
    return part;
}

// The building's body and its trim, which takes the ship's raft material.
void AddBody(GameObject& root, Spec::SpecBehaviour& building, const std::string& mesh) {
    AddPart(root, mesh);
    GameObject& trim = AddPart(root, mesh + "Trim", Vector3(0.0f), kLooseTrim);
    building._materialPointers.push_back({trim.GetComponent<Engine::MeshRenderer>(), 0});
}

// The building type and the upgrade step every building takes from the data.
void SetBuildingType(Spec::SpecBehaviour& building, const BuildingRaftsDef::Raft& raft) {
    building._buildingReference = BuildingsData::Find(raft.Building);
    building.UpgradeMultiplier = Def().UpgradeMultiplier;
}

void BuildMedicine(GameObject& root) {
    BuildTile(root, "MedicineRaft");
    auto& building = root.AddComponent<Spec::MedicineSpec>(Def().medicine.HealthBoost);
    SetBuildingType(building, Def().medicine);
    AddBody(root, building, "MedicineTent");
}

void BuildWeaponary(GameObject& root) {
    BuildTile(root, "WeaponaryRaft");
    auto& building = root.AddComponent<Spec::WeaponarySpec>(Def().weaponary.DamageBoost);
    SetBuildingType(building, Def().weaponary);
    AddBody(root, building, "Armoury");
}

void BuildVent(GameObject& root) {
    BuildTile(root, "VentRaft");
    auto& building = root.AddComponent<Spec::VentSpec>(Def().vent.SpeedIncreaceFactor);
    SetBuildingType(building, Def().vent);
    AddBody(root, building, "VentBase");
    building._rotator = &AddPart(root, "VentFan", {0.0f, kFanHeight, 0.0f}).GetTransform();
}

void BuildMagnet(GameObject& root) {
    BuildTile(root, "MagnetRaft");
    const BuildingRaftsDef::Magnet& def = Def().magnet;
    auto& building = root.AddComponent<Spec::MagnetSpec>(def.Radius, def.DragSpeed);
    SetBuildingType(building, def);
    AddBody(root, building, "Magnet");
    GameObject& centre = GameObject::Create("PullCentre", &root.GetTransform());
    centre.GetTransform().SetLocalPosition({0.0f, kPullHeight, 0.0f});
    building._transf = &centre.GetTransform();
    building._unitLayerMask = 1u << Voral::Core::GameLayers::Unit;
    building._radiusCircleSprite =
        &AddPart(root, "MagnetRing", {0.0f, kMarkerHeight, 0.0f}, kMarkerColor).GetTransform();
}

void BuildBarracks(GameObject& root) {
    BuildTile(root, "BarracksRaft");
    const BuildingRaftsDef::Barracks& def = Def().barracks;
    auto& building =
        root.AddComponent<Spec::UnitSpawnerSpec>(def.UnitsToSpawn, def.MaxUnitsCount, def.RespawnTime);
    SetBuildingType(building, def);
    AddBody(root, building, "Barracks");
}

// The gun stands on the emplacement's floor; without a static unit the building is only sandbags.
void BuildTurretBuilding(GameObject& root) {
    BuildTile(root, "TurretBuildingRaft");
    const BuildingRaftsDef::TurretBuilding& def = Def().turretBuilding;
    GameObject& gun =
        GameObject::Instantiate(def.GunUnit, root.GetTransform().TransformPoint({0.0f, kDeckTop, 0.0f}),
                                root.GetTransform().Rotation(), &root.GetTransform());
    auto* staticUnit = gun.GetComponent<Voral::Units::StaticUnit>();
    if (staticUnit == nullptr) {
        Engine::Log::Error(std::string(BuildingRaftsDef::kFile) + ": buildings.turretBuilding.gunUnit '" +
                           def.GunUnit + "' is no static unit; the turret building has no gun");
    }
    auto& building = root.AddComponent<Spec::SpecWithStaticUnit>(staticUnit);
    SetBuildingType(building, def);
    AddBody(root, building, "TurretEmplacement");
}

void BuildTower(GameObject& root) {
    BuildTile(root, "TowerRaft");
    auto& building = root.AddComponent<Spec::TowerSpec>(Def().tower.Angle);
    SetBuildingType(building, Def().tower);
    AddBody(root, building, "Tower");
    GameObject& gun = AddPart(root, "TowerGun", {0.0f, kTowerTop, 0.0f});
    gun.SetActive(false);
    building._turret = &gun.GetTransform();
}

// A landing pad for the building, and the aircraft flying over the tile from it. The building has no
// function of its own: it is a tower without a gun, a building of its type all the same.
void BuildAircraft(GameObject& root) {
    BuildTile(root, "AircraftRaft");
    const BuildingRaftsDef::Aircraft& def = Def().aircraft;
    auto& building = root.AddComponent<Spec::TowerSpec>(Def().tower.Angle);
    SetBuildingType(building, def);
    AddBody(root, building, "AircraftPad");

    GameObject& flight = GameObject::Create("Flight", &root.GetTransform());
    flight.GetTransform().SetLocalPosition({0.0f, kFlightHeight, 0.0f});
    GameObject& aircraft = AddPart(flight, "Aircraft");
    GameObject& target = GameObject::Create("Target", &flight.GetTransform());
    GameObject& bullets = GameObject::Create("Bullets", &aircraft.GetTransform());
    bullets.AddComponent<Engine::ParticleSystem>();
    bullets.SetActive(false);
    auto& controller = flight.AddComponent<Spec::AircraftController>();
    controller.Aircraft = &aircraft.GetTransform();
    controller.Target = &target.GetTransform();
    controller.anim = &aircraft.AddComponent<Engine::Animator>();
    controller.Bullets = &bullets;
    controller.Range = def.Range;
    controller.speed = def.Speed;
    controller.time = def.IdleTime;
}

const Engine::TemplateLibrary::Registration medicine("Rafts/Medicine", &BuildMedicine);
const Engine::TemplateLibrary::Registration weaponary("Rafts/Weaponary", &BuildWeaponary);
const Engine::TemplateLibrary::Registration vent("Rafts/Vent", &BuildVent);
const Engine::TemplateLibrary::Registration magnet("Rafts/Magnet", &BuildMagnet);
const Engine::TemplateLibrary::Registration barracks("Rafts/Barracks", &BuildBarracks);
const Engine::TemplateLibrary::Registration turretBuilding("Rafts/TurretBuilding", &BuildTurretBuilding);
const Engine::TemplateLibrary::Registration tower("Rafts/Tower", &BuildTower);
const Engine::TemplateLibrary::Registration aircraft("Rafts/Aircraft", &BuildAircraft);
}  // namespace

}  // namespace Tilefleet::Content
