/*
 * Builds the building models, their trims and their separate parts from simple coloured shapes and
 * files them by name in the caller's map. Each function fills its own MeshBuilder and returns the
 * finished mesh; they share only constants, so no order of calls matters among them. A trim is a
 * separate all-white mesh in the same coordinates as its building, so a change to one usually
 * needs a matching change to the other. Models that stand on the ground start at kDeck, while the
 * fan, the guns and the aircraft are built around an origin of their own.
 */
#include "engine/gl/BuildingMeshes.h"

#include <cmath>

#include "engine/gl/MeshBuilder.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// Height at which the standing models begin. Many heights further up are plain numbers, such as
// the vent's pylon at 0.55 or the swords at 1.02, and do not follow when this changes.
constexpr float kDeck = 0.08f;
const Vector3 kWhite(1.0f);
const Vector3 kCanvas(0.96f, 0.95f, 0.9f);
const Vector3 kCrossRed(0.86f, 0.08f, 0.08f);
const Vector3 kSlate(0.38f, 0.41f, 0.48f);
const Vector3 kDarkSlate(0.24f, 0.26f, 0.3f);
const Vector3 kSteel(0.82f, 0.85f, 0.9f);
const Vector3 kGold(0.97f, 0.74f, 0.16f);
const Vector3 kWoodDark(0.36f, 0.22f, 0.1f);
const Vector3 kWindow(0.08f, 0.09f, 0.12f);
const Vector3 kMetal(0.52f, 0.55f, 0.58f);
const Vector3 kFanCage(0.62f, 0.86f, 0.92f);
const Vector3 kFanBlade(0.16f, 0.18f, 0.22f);
const Vector3 kOrange(0.98f, 0.52f, 0.1f);
const Vector3 kMagnetRed(0.88f, 0.1f, 0.08f);
const Vector3 kPole(0.92f, 0.92f, 0.95f);
const Vector3 kOlive(0.4f, 0.5f, 0.22f);
const Vector3 kOliveDark(0.33f, 0.42f, 0.17f);
const Vector3 kSand(0.8f, 0.7f, 0.46f);
const Vector3 kSandLight(0.88f, 0.79f, 0.56f);
const Vector3 kConcrete(0.58f, 0.58f, 0.56f);
const Vector3 kGunmetal(0.3f, 0.33f, 0.36f);
const Vector3 kStone(0.74f, 0.71f, 0.64f);
const Vector3 kStoneDark(0.55f, 0.52f, 0.47f);
const Vector3 kBronze(0.24f, 0.2f, 0.16f);
const Vector3 kAsphalt(0.22f, 0.23f, 0.26f);
const Vector3 kMarking(0.98f, 0.84f, 0.12f);
const Vector3 kPlane(0.98f, 0.8f, 0.14f);
const Vector3 kGlass(0.3f, 0.58f, 0.9f);

// A ridge tent along x, white, with a red cross on each slope and on each gable.
MeshData MedicineTent() {
    MeshBuilder mesh;
    constexpr float kHalfLength = 0.75f;
    constexpr float kHalfWidth = 0.72f;
    constexpr float kRidge = 1.05f;
    const float base = kDeck + 0.02f;
    mesh.Box({0.0f, kDeck + 0.01f, 0.0f}, {1.7f, 0.02f, 1.64f}, Vector3(0.7f));
    for (float side : {-1.0f, 1.0f}) {
        // The slope's rise and run swapped, which makes the vector perpendicular to it: the canvas
        // climbs 0.95 while going 0.72 inwards, so the normal is 0.72 up and 0.95 outwards.
        const Vector3 outward(0.0f, kHalfWidth, side * (kRidge - base));
        mesh.QuadFacing(outward, {-kHalfLength, base, side * kHalfWidth},
                        {kHalfLength, base, side * kHalfWidth}, {kHalfLength, kRidge, 0.0f},
                        {-kHalfLength, kRidge, 0.0f}, kCanvas);
        mesh.TriangleFacing({side, 0.0f, 0.0f}, {side * kHalfLength, base, -kHalfWidth},
                            {side * kHalfLength, kRidge, 0.0f}, {side * kHalfLength, base, kHalfWidth},
                            kCanvas);
    }
    // The crosses lie on the slopes, a little proud of the canvas.
    const float slope = std::atan2(kHalfWidth, kRidge - base) * Mathf::Rad2Deg;
    for (float side : {-1.0f, 1.0f}) {
        // Halfway between eave and ridge, both in height and in depth, so the cross is centred on
        // the slope.
        const Vector3 middle(0.0f, (base + kRidge) * 0.5f, side * kHalfWidth * 0.5f);
        // The slope angle is measured from the vertical, about 37 degrees, so a flat box has to
        // tilt by the remaining 53 to lie on the canvas. The side's sign mirrors the tilt for the
        // other slope.
        const Matrix4 onSlope = MeshBuilder::At(middle) * MeshBuilder::TurnX(side * (90.0f - slope));
        mesh.Box(onSlope, {0.0f, 0.015f, 0.0f}, {0.62f, 0.02f, 0.18f}, kCrossRed);
        mesh.Box(onSlope, {0.0f, 0.015f, 0.0f}, {0.18f, 0.02f, 0.56f}, kCrossRed);
        // Half the cross's thickness of 0.02 plus 0.001, so its back stays just clear of the gable
        // and the two surfaces do not share a plane.
        const float gable = side * (kHalfLength + 0.011f);
        mesh.Box({gable, base + 0.3f, 0.0f}, {0.02f, 0.28f, 0.09f}, kCrossRed);
        mesh.Box({gable, base + 0.3f, 0.0f}, {0.02f, 0.09f, 0.28f}, kCrossRed);
    }
    return mesh.Finish();
}

// The ridge beam spans y 1.03 to 1.09 and so encloses the tent's ridge at 1.05, overhanging each
// gable by 0.06. The pole and its flag stand at the +x end.
MeshData MedicineTentTrim() {
    MeshBuilder mesh;
    mesh.Box({0.0f, 1.06f, 0.0f}, {1.62f, 0.06f, 0.06f}, kWhite);
    mesh.Box({0.8f, 1.3f, 0.0f}, {0.05f, 0.5f, 0.05f}, kWhite);
    mesh.Box({0.8f, 1.46f, 0.2f}, {0.03f, 0.2f, 0.36f}, kWhite);
    return mesh.Finish();
}

// A stone blockhouse with a door and windows towards the front, crossed swords on its roof.
MeshData Armoury() {
    MeshBuilder mesh;
    mesh.Box({0.0f, kDeck + 0.05f, 0.0f}, {1.64f, 0.1f, 1.44f}, kDarkSlate);
    mesh.Box({0.0f, kDeck + 0.45f, 0.0f}, {1.5f, 0.74f, 1.3f}, kSlate);
    // The wall's front face is at z = -0.65; the door reaches from -0.675 to -0.645, so it shows
    // in front and leaves no gap behind. The windows use the same depth.
    mesh.Box({0.0f, kDeck + 0.33f, -0.66f}, {0.36f, 0.5f, 0.03f}, kWoodDark);
    for (float x : {-0.48f, 0.48f}) {
        mesh.Box({x, kDeck + 0.52f, -0.66f}, {0.2f, 0.14f, 0.03f}, kWindow);
    }
    for (float turn : {45.0f, -45.0f}) {
        // Both swords turn about the roof's centre at y = 1.02, just high enough to rest on the
        // trim's roof slab, whose top is at 0.99.
        const Matrix4 sword = MeshBuilder::At({0.0f, 1.02f, 0.0f}) * MeshBuilder::TurnY(turn);
        mesh.Box(sword, {0.0f, 0.0f, 0.12f}, {0.12f, 0.05f, 1.0f}, kSteel);
        // The guard ends at z = -0.38, exactly where the blade begins. With the grip the sword
        // runs from -0.63 to 0.62, so the two cross near their middles.
        mesh.Box(sword, {0.0f, 0.01f, -0.42f}, {0.38f, 0.06f, 0.08f}, kGold);
        mesh.Box(sword, {0.0f, 0.01f, -0.54f}, {0.08f, 0.06f, 0.18f}, kGold);
    }
    return mesh.Finish();
}

MeshData ArmouryTrim() {
    MeshBuilder mesh;
    mesh.Box({0.0f, kDeck + 0.86f, 0.0f}, {1.62f, 0.1f, 1.42f}, kWhite);
    return mesh.Finish();
}

// A steel pylon on a round foot, with the fan's pivot on top at y = 0.95.
MeshData VentBase() {
    MeshBuilder mesh;
    mesh.Prism(0.62f, kDeck, kDeck + 0.12f, 14, kMetal, true);
    // Runs from y 0.19 to 0.91, sinking a little into the foot below (top 0.2) and the pivot above
    // (from 0.86), so no seam opens between them.
    mesh.Box({0.0f, 0.55f, 0.0f}, {0.16f, 0.72f, 0.16f}, kMetal * 0.9f);
    mesh.Prism(0.12f, 0.86f, 0.95f, 10, kFanBlade, true);
    return mesh.Finish();
}

MeshData VentBaseTrim() {
    MeshBuilder mesh;
    // The inner radius of 0.6 lies inside the foot's 0.62, which closes the joint, and the rim
    // rises 0.04 above the foot. Both use 14 sides so that their faces line up.
    mesh.Tube(Matrix4(1.0f), 0.6f, 0.68f, kDeck, kDeck + 0.16f, 14, kWhite);
    return mesh.Finish();
}

// The fan, facing +z about its centre: a ring guard, four blades, an orange hub and its motor behind.
MeshData VentFan() {
    MeshBuilder mesh;
    // Prisms and tubes are built along y; this turn lays that axis along z, so their from and to
    // heights below become depths, negative ones being behind the fan.
    const Matrix4 facing = MeshBuilder::TurnX(90.0f);
    mesh.Tube(facing, 0.52f, 0.6f, -0.12f, 0.12f, 18, kFanCage);
    for (int blade = 0; blade < 4; ++blade) {
        const Matrix4 arm = MeshBuilder::TurnZ(20.0f + 90.0f * static_cast<float>(blade));
        // Each blade reaches from 0.04 to 0.52 off the centre: the inner end is hidden in the hub
        // of radius 0.11, the outer one meets the ring's inner radius.
        mesh.Box(arm, {0.0f, 0.28f, 0.0f}, {0.2f, 0.48f, 0.03f}, kFanBlade);
    }
    for (float turn : {45.0f, -45.0f}) {
        // Half the bar's length is 0.56, which ends within the ring's wall between 0.52 and 0.6.
        mesh.Box(MeshBuilder::TurnZ(turn), {0.0f, 0.0f, 0.12f}, {1.12f, 0.035f, 0.035f}, kFanCage);
    }
    mesh.Prism(facing, 0.11f, -0.08f, 0.1f, 10, kOrange, true);
    mesh.Prism(facing, 0.17f, -0.34f, -0.08f, 10, kMetal, true);
    return mesh.Finish();
}

// A red horseshoe magnet standing on its foot, arms up with steel poles, facing the front.
MeshData Magnet() {
    MeshBuilder mesh;
    mesh.Box({0.0f, kDeck + 0.1f, 0.0f}, {0.72f, 0.2f, 0.5f}, kDarkSlate);
    constexpr float kRadius = 0.38f;
    constexpr float kBend = 0.66f;
    constexpr int kSegments = 9;
    for (int i = 0; i < kSegments; ++i) {
        // The middle of each of nine 20 degree steps over the lower half circle: piece 0 is at
        // -170, piece 4 at -90 (the bottom) and piece 8 at -10.
        const float degrees = -180.0f + 180.0f * (static_cast<float>(i) + 0.5f) / kSegments;
        const Matrix4 piece = MeshBuilder::At({0.0f, kBend, 0.0f}) * MeshBuilder::TurnZ(degrees);
        // A step at this radius is about 0.13 long, so pieces of 0.16 overlap there and the bend
        // looks continuous. The lowest one sinks into the foot.
        mesh.Box(piece, {kRadius, 0.0f, 0.0f}, {0.24f, 0.16f, 0.32f}, kMagnetRed);
    }
    for (float x : {-kRadius, kRadius}) {
        // The arms start at kBend, where the half circle ends, and reach 1.18; the poles sit on
        // top of that, slightly wider than the arms.
        mesh.Box({x, kBend + 0.26f, 0.0f}, {0.24f, 0.52f, 0.32f}, kMagnetRed);
        mesh.Box({x, kBend + 0.61f, 0.0f}, {0.25f, 0.18f, 0.33f}, kPole);
    }
    return mesh.Finish();
}

// A plate wider than the magnet's foot, so that a border shows all around it.
MeshData MagnetTrim() {
    MeshBuilder mesh;
    mesh.Box({0.0f, kDeck + 0.02f, 0.0f}, {1.1f, 0.04f, 0.84f}, kWhite);
    return mesh.Finish();
}

// A flat ring of radius 1, for a marker scaled to the magnet's reach.
MeshData MagnetRing() {
    MeshBuilder mesh;
    // The outer edge is exactly 1, so the scale equals the reach. The band's width scales along
    // with it: at a reach of 4 it runs from 3.86 to 4.
    mesh.Ring(0.965f, 1.0f, 0.0f, 64, kWhite);
    return mesh.Finish();
}

// An olive hut of corrugated half-round roof along x, a door in its front end.
MeshData Barracks() {
    MeshBuilder mesh;
    constexpr float kHalfLength = 0.8f;
    constexpr float kRadius = 0.66f;
    constexpr int kSides = 12;
    for (int i = 0; i < kSides; ++i) {
        // Each strip covers 15 degrees of the half circle, from the ground at +z over the top to
        // the ground at -z.
        const float a = Mathf::PI * static_cast<float>(i) / kSides;
        const float b = Mathf::PI * static_cast<float>(i + 1) / kSides;
        const Vector3 pa(0.0f, kDeck + kRadius * std::sin(a), kRadius * std::cos(a));
        const Vector3 pb(0.0f, kDeck + kRadius * std::sin(b), kRadius * std::cos(b));
        const Vector3 outward(0.0f, std::sin((a + b) * 0.5f), std::cos((a + b) * 0.5f));
        const Vector3 along(kHalfLength, 0.0f, 0.0f);
        // The strips are flat; the corrugated look comes from the alternating colours alone.
        mesh.QuadFacing(outward, pa - along, pa + along, pb + along, pb - along,
                        i % 2 == 0 ? kOlive : kOliveDark);
        for (float side : {-1.0f, 1.0f}) {
            const Vector3 end(side * kHalfLength, 0.0f, 0.0f);
            // One wedge of the end wall per strip, all meeting at the middle of the floor line, so
            // the wall follows the roof's outline exactly.
            mesh.TriangleFacing({side, 0.0f, 0.0f}, Vector3(0.0f, kDeck, 0.0f) + end, pa + end, pb + end,
                                kOliveDark);
        }
    }
    mesh.Box({-kHalfLength - 0.015f, kDeck + 0.24f, 0.0f}, {0.03f, 0.46f, 0.34f}, kWoodDark);
    for (float x : {-0.4f, 0.0f, 0.4f}) {
        // The roof curves away behind a window, so the box is deep: its face at z = -0.66 stands
        // clear of the roof while its back at -0.54 stays inside.
        mesh.Box({x, kDeck + 0.3f, -0.6f}, {0.16f, 0.12f, 0.12f}, kWindow);
    }
    return mesh.Finish();
}

// The flagpole stands at z = 0.74, outside the roof's radius of 0.66, and the flag's edge overlaps
// it.
MeshData BarracksTrim() {
    MeshBuilder mesh;
    mesh.Box({0.78f, 0.78f, 0.74f}, {0.05f, 1.4f, 0.05f}, kWhite);
    mesh.Box({0.55f, 1.34f, 0.74f}, {0.44f, 0.28f, 0.03f}, kWhite);
    return mesh.Finish();
}

// Two rows of sandbags around a concrete floor where the turret gun stands.
MeshData TurretEmplacement() {
    MeshBuilder mesh;
    mesh.Prism(0.6f, kDeck, kDeck + 0.03f, 14, kConcrete, true);
    mesh.Tube(Matrix4(1.0f), 0.58f, 0.84f, kDeck, kDeck + 0.15f, 10, kSand);
    // A ring of 10 sides has a corner every 36 degrees; turning the upper row by half of that
    // staggers the joints like laid bags.
    mesh.Tube(MeshBuilder::TurnY(18.0f), 0.6f, 0.82f, kDeck + 0.15f, kDeck + 0.3f, 10, kSandLight);
    return mesh.Finish();
}

// Lies on the upper row of bags, which ends at kDeck + 0.3, and needs the same 18 degree turn and
// 10 sides to follow its outline.
MeshData TurretEmplacementTrim() {
    MeshBuilder mesh;
    mesh.Tube(MeshBuilder::TurnY(18.0f), 0.61f, 0.81f, kDeck + 0.3f, kDeck + 0.35f, 10, kWhite);
    return mesh.Finish();
}

// The turret gun's turning foot and its head with twin barrels along +z.
MeshData TurretBase() {
    MeshBuilder mesh;
    // The foot reaches 0.25 below the origin, so whatever places this mesh has to raise it by that
    // much above the floor.
    mesh.Prism(0.36f, -0.25f, 0.02f, 12, kGunmetal, true);
    mesh.Prism(0.26f, 0.02f, 0.25f, 12, kMetal, true);
    return mesh.Finish();
}

MeshData TurretHead() {
    MeshBuilder mesh;
    mesh.Box({0.0f, 0.0f, -0.02f}, {0.46f, 0.32f, 0.5f}, kMetal);
    mesh.Box({0.0f, 0.17f, -0.08f}, {0.3f, 0.06f, 0.28f}, kGunmetal);
    for (float x : {-0.09f, 0.09f}) {
        // The barrels start at z = 0.17, inside the head whose front is at 0.23, and end at 0.79.
        mesh.Box({x, 0.02f, 0.48f}, {0.08f, 0.08f, 0.62f}, kFanBlade);
    }
    return mesh.Finish();
}

// A round stone tower with battlements, a door and slits towards the front; its top at y = 1.6.
MeshData Tower() {
    MeshBuilder mesh;
    constexpr int kSides = 12;
    mesh.Prism(0.66f, kDeck, 0.3f, kSides, kStoneDark, true);
    // Both ends of the shaft are hidden against the wider foot and platform; it is the one prism
    // here that passes false.
    mesh.Prism(0.56f, 0.3f, 1.5f, kSides, kStone, false);
    mesh.Prism(0.68f, 1.5f, 1.6f, kSides, kStoneDark, true);
    for (int merlon = 0; merlon < 8; ++merlon) {
        // The half step of 22.5 degrees leaves a gap, not a merlon, straight ahead on each axis.
        const Matrix4 around = MeshBuilder::TurnY(22.5f + 45.0f * static_cast<float>(merlon));
        mesh.Box(around, {0.0f, 1.7f, 0.6f}, {0.22f, 0.2f, 0.14f}, kStone);
    }
    mesh.Box({0.0f, 0.3f, -0.62f}, {0.3f, 0.42f, 0.06f}, kWoodDark);
    for (float y : {0.85f, 1.2f}) {
        mesh.Box({0.0f, y, -0.56f}, {0.08f, 0.24f, 0.03f}, kWindow);
    }
    return mesh.Finish();
}

MeshData TowerTrim() {
    MeshBuilder mesh;
    // Starts at 0.55, inside the shaft's radius of 0.56, so the band hugs the wall. Its 12 sides
    // have to match kSides in Tower.
    mesh.Tube(Matrix4(1.0f), 0.55f, 0.6f, 1.3f, 1.44f, 12, kWhite);
    return mesh.Finish();
}

// The tower's cannon on its swivel, the barrel along +z.
MeshData TowerGun() {
    MeshBuilder mesh;
    mesh.Prism(0.24f, 0.0f, 0.16f, 10, kBronze, true);
    const Matrix4 barrel = MeshBuilder::At({0.0f, 0.18f, 0.0f}) * MeshBuilder::TurnX(90.0f);
    // Along the turned axis the barrel runs from 0.2 behind the swivel's centre to 0.9 in front;
    // the muzzle ring overlaps its end and reaches 0.92.
    mesh.Prism(barrel, 0.1f, -0.2f, 0.9f, 10, kBronze, true);
    mesh.Prism(barrel, 0.13f, 0.8f, 0.92f, 10, kFanBlade, true);
    return mesh.Finish();
}

// A dark landing pad with a yellow ring and H.
MeshData AircraftPad() {
    MeshBuilder mesh;
    constexpr float kTop = kDeck + 0.05f;
    mesh.Box({0.0f, kDeck + 0.025f, 0.0f}, {1.76f, 0.05f, 1.76f}, kAsphalt);
    // Raised 0.005 above the slab, since two surfaces in one plane would flicker.
    mesh.Ring(0.6f, 0.7f, kTop + 0.005f, 32, kMarking);
    for (float x : {-0.18f, 0.18f}) {
        mesh.Box({x, kTop + 0.01f, 0.0f}, {0.09f, 0.02f, 0.56f}, kMarking);
    }
    mesh.Box({0.0f, kTop + 0.01f, 0.0f}, {0.36f, 0.02f, 0.09f}, kMarking);
    return mesh.Finish();
}

MeshData AircraftPadTrim() {
    MeshBuilder mesh;
    constexpr float kEdge = 0.84f;
    for (float side : {-1.0f, 1.0f}) {
        mesh.Box({0.0f, kDeck + 0.06f, side * kEdge}, {1.76f, 0.04f, 0.08f}, kWhite);
        // Shorter than the other pair: 1.6 just fills the space between their inner edges at z =
        // -0.8 and 0.8, so the corners are not covered twice.
        mesh.Box({side * kEdge, kDeck + 0.06f, 0.0f}, {0.08f, 0.04f, 1.6f}, kWhite);
    }
    return mesh.Finish();
}

// A little yellow propeller aircraft, nose to +z.
MeshData Aircraft() {
    MeshBuilder mesh;
    mesh.Box({0.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.95f}, kPlane);
    mesh.Box({0.0f, 0.0f, 0.52f}, {0.15f, 0.15f, 0.1f}, kFanBlade);
    mesh.Box({0.0f, 0.0f, 0.58f}, {0.56f, 0.06f, 0.02f}, kFanBlade);
    mesh.Box({0.0f, 0.13f, 0.12f}, {0.13f, 0.07f, 0.24f}, kGlass);
    // One box passes through the body to form both wings; the tailplane is made the same way.
    mesh.Box({0.0f, 0.03f, 0.1f}, {1.3f, 0.04f, 0.26f}, kOrange);
    mesh.Box({0.0f, 0.03f, -0.42f}, {0.5f, 0.03f, 0.13f}, kOrange);
    mesh.Box({0.0f, 0.14f, -0.42f}, {0.03f, 0.24f, 0.14f}, kPlane);
    return mesh.Finish();
}

}  // namespace

// Names already in the map keep their mesh, because emplace does not overwrite. The names are the
// lookup keys, so renaming one means changing its users too.
void BuildingMeshes::AddTo(std::map<std::string, MeshData, std::less<>>& meshes) {
    meshes.emplace("MedicineTent", MedicineTent());
    meshes.emplace("MedicineTentTrim", MedicineTentTrim());
    meshes.emplace("Armoury", Armoury());
    meshes.emplace("ArmouryTrim", ArmouryTrim());
    meshes.emplace("VentBase", VentBase());
    meshes.emplace("VentBaseTrim", VentBaseTrim());
    meshes.emplace("VentFan", VentFan());
    meshes.emplace("Magnet", Magnet());
    meshes.emplace("MagnetTrim", MagnetTrim());
    meshes.emplace("MagnetRing", MagnetRing());
    meshes.emplace("Barracks", Barracks());
    meshes.emplace("BarracksTrim", BarracksTrim());
    meshes.emplace("TurretEmplacement", TurretEmplacement());
    meshes.emplace("TurretEmplacementTrim", TurretEmplacementTrim());
    meshes.emplace("TurretBase", TurretBase());
    meshes.emplace("TurretHead", TurretHead());
    meshes.emplace("Tower", Tower());
    meshes.emplace("TowerTrim", TowerTrim());
    meshes.emplace("TowerGun", TowerGun());
    meshes.emplace("AircraftPad", AircraftPad());
    meshes.emplace("AircraftPadTrim", AircraftPadTrim());
    meshes.emplace("Aircraft", Aircraft());
}

}  // namespace Engine
