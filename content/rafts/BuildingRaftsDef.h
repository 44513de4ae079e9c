#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "game/balance/Bag.h"
#include "game/specialization/AircraftController.h"
#include "game/specialization/MagnetSpec.h"
#include "game/specialization/MedicineSpec.h"
#include "game/specialization/TowerSpec.h"
#include "game/specialization/UnitSpawnerSpec.h"
#include "game/specialization/VentSpec.h"
#include "game/specialization/WeaponarySpec.h"

namespace Engine {
class JsonReader;
}

namespace Tilefleet::Content {

// The raft tiles that carry a building, from "buildings" in data/rafts.json: for each kind the
// building type it is (the asset name of the building's definition), the description shown for
// it and the numbers a designer tunes, and the share of its base value that each upgrade step adds
// to any building.
struct BuildingRaftsDef {
    static constexpr const char* kFile = "rafts.json";

    // What every building raft has.
    struct Raft {
        std::string Building;
        std::string Description;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct Medicine : Raft {
        float HealthBoost = Voral::TileSpecialization::MedicineSpec::kDefaultHealthBoost;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct Weaponary : Raft {
        float DamageBoost = Voral::TileSpecialization::WeaponarySpec::kDefaultDamageBoost;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct Vent : Raft {
        float SpeedIncreaceFactor = Voral::TileSpecialization::VentSpec::kDefaultSpeedIncreaceFactor;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct Magnet : Raft {
        float Radius = Voral::TileSpecialization::MagnetSpec::kDefaultRadius;
        float DragSpeed = Voral::TileSpecialization::MagnetSpec::kDefaultDragSpeed;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct Barracks : Raft {
        int MaxUnitsCount = Voral::TileSpecialization::UnitSpawnerSpec::kDefaultMaxUnitsCount;
        float RespawnTime = Voral::TileSpecialization::UnitSpawnerSpec::kDefaultRespawnTime;
        // Unit templates by weight.
        Voral::Utility::Bag<std::string> UnitsToSpawn = DefaultUnits();
        void ReadJson(Engine::JsonReader& reader);
    };
    struct TurretBuilding : Raft {
        // The template of the static unit that is the building's gun.
        std::string GunUnit = kDefaultGunUnit;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct Tower : Raft {
        float Angle = Voral::TileSpecialization::TowerSpec::kDefaultAngle;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct Aircraft : Raft {
        float Range = Voral::TileSpecialization::AircraftController::kDefaultRange;
        float Speed = Voral::TileSpecialization::AircraftController::kDefaultSpeed;
        float IdleTime = Voral::TileSpecialization::AircraftController::kDefaultIdleTime;
        void ReadJson(Engine::JsonReader& reader);
    };

    static constexpr const char* kDefaultGunUnit = "Units/TurretGunner";
    static constexpr const char* kDefaultBarracksUnit = "Units/Infantry";

    float UpgradeMultiplier = 0.25f;
    Medicine medicine;
    Weaponary weaponary;
    Vent vent;
    Magnet magnet;
    Barracks barracks;
    TurretBuilding turretBuilding;
    Tower tower;
    Aircraft aircraft;

    // Reads "buildings" of a parsed rafts.json; every member that is missing keeps its default, and
    // every member of the wrong type or out of range is logged as an error naming `name` and the
    // member, its default kept.
    void Read(const Engine::JsonValue& document, std::string_view name = kFile);
    // The building rafts of data/rafts.json, read once; the defaults after logging why it could not.
    static const BuildingRaftsDef& Authored();

private:
    static Voral::Utility::Bag<std::string> DefaultUnits();
    void Check(std::string_view name);
    void CheckBarracks(std::string_view name);
};

}  // namespace Tilefleet::Content
