#pragma once
#include <map>
#include <string>

#include "engine/gl/MeshLibrary.h"

namespace Engine {

// The buildings that stand on raft tiles, for an object at the tile's centre (the deck's top at
// y = 0.08, the tile 2 x 2): "MedicineTent", "Armoury", "VentBase" with its fan "VentFan" (facing
// +z, for an object 0.95 above the deck's centre), "Magnet" with its radius marker "MagnetRing"
// (radius 1, flat at y = 0), "Barracks", "TurretEmplacement" around the turret gun ("TurretBase"
// under its turning "TurretHead", barrels along +z), "Tower" with its
// gun "TowerGun" (facing +z, for an object on the tower's top at y = 1.6), and "AircraftPad" with
// the "Aircraft" (nose to +z) that flies over it. Each building's "<name>Trim" is the part that
// wears the ship's colour. Colours are in the shades; the buildings are meant to be drawn in white.
class BuildingMeshes {
public:
    static void AddTo(std::map<std::string, MeshData, std::less<>>& meshes);
};

}  // namespace Engine
