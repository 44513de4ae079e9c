/*
 * Builds deck and hat meshes out of boxes, prisms and spheres, and puts them into a mesh map by
 * name. A deck starts from Beams or Planked, which hand back an unfinished builder; the pattern is
 * added to it and Finish turns it into mesh data. Planked stops at y = 0.04 to leave space for a
 * pattern on top, while the patterns that start from Beams use boards reaching from 0 to 0.08
 * themselves.
 */
#include "engine/gl/SkinMeshes.h"

#include <cmath>

#include "engine/gl/MeshBuilder.h"

namespace Engine {

namespace {

const Vector3 kLight(1.0f);
const Vector3 kDark(0.45f);
const Vector3 kBeam(0.55f);
// Gold, whatever colour the unit wears.
const Vector3 kGold(1.0f, 0.82f, 0.25f);

// The beams under every deck.
MeshBuilder Beams() {
    MeshBuilder mesh;
    // Spans y from -0.16 to 0, so boards start at 0. The 1.98 width keeps the sides just inside
    // the boards' 2.0.
    mesh.Box({0.0f, -0.08f, 0.0f}, {1.98f, 0.16f, 1.98f}, kBeam);
    return mesh;
}

// Five planks along x, the same shades as the plain deck, and room above them for an inlay.
MeshBuilder Planked() {
    MeshBuilder mesh = Beams();
    const float shades[] = {1.0f, 0.88f, 0.96f, 0.84f, 0.93f};
    for (int plank = 0; plank < 5; ++plank) {
        // Centres run -0.8, -0.4, 0, 0.4, 0.8; boards 0.37 wide at a step of 0.4 leave gaps of
        // 0.03.
        const float z = -0.8f + 0.4f * static_cast<float>(plank);
        mesh.Box({0.0f, 0.02f, z}, {2.0f, 0.04f, 0.37f}, Vector3(shades[plank]));
    }
    return mesh;
}

MeshData Stripes() {
    MeshBuilder mesh = Beams();
    for (int plank = 0; plank < 5; ++plank) {
        const float x = -0.8f + 0.4f * static_cast<float>(plank);
        mesh.Box({x, 0.04f, 0.0f}, {0.37f, 0.08f, 2.0f}, plank % 2 == 0 ? kLight : kDark);
    }
    return mesh.Finish();
}

MeshData Cross() {
    MeshBuilder mesh = Planked();
    // Both bars fill y from 0.04 to 0.08, right on top of the planks. They share one shade, so
    // their overlap in the middle does not show.
    mesh.Box({0.0f, 0.06f, 0.0f}, {1.9f, 0.04f, 0.3f}, kDark);
    mesh.Box({0.0f, 0.06f, 0.0f}, {0.3f, 0.04f, 1.9f}, kDark);
    return mesh.Finish();
}

MeshData Diamond() {
    MeshBuilder mesh = Planked();
    // Turned by 45 degrees, the 1.0 square reaches about 0.71 from the centre along x and z,
    // inside the deck's 1.0.
    mesh.Box(MeshBuilder::TurnY(45.0f), {0.0f, 0.06f, 0.0f}, {1.0f, 0.04f, 1.0f}, kDark);
    mesh.Box(MeshBuilder::TurnY(45.0f), {0.0f, 0.065f, 0.0f}, {0.5f, 0.03f, 0.5f}, kLight);
    return mesh.Finish();
}

MeshData Check() {
    MeshBuilder mesh = Beams();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Centres run from -0.75 to 0.75 in steps of 0.5; squares of 0.49 leave a gap of 0.01.
            const Vector3 centre(-0.75f + 0.5f * static_cast<float>(column), 0.04f,
                                 -0.75f + 0.5f * static_cast<float>(row));
            mesh.Box(centre, {0.49f, 0.08f, 0.49f}, (row + column) % 2 == 0 ? kLight : kDark);
        }
    }
    return mesh.Finish();
}

MeshData Frame() {
    MeshBuilder mesh = Planked();
    for (float side : {-0.85f, 0.85f}) {
        // The bars stand from y = 0.04 to 0.1, above the usual deck top, and lie between 0.72 and
        // 0.98 from the centre.
        mesh.Box({0.0f, 0.07f, side}, {1.98f, 0.06f, 0.26f}, kDark);
        mesh.Box({side, 0.07f, 0.0f}, {0.26f, 0.06f, 1.98f}, kDark);
    }
    return mesh.Finish();
}

MeshData Dots() {
    MeshBuilder mesh = Planked();
    for (float x : {-0.5f, 0.5f}) {
        for (float z : {-0.5f, 0.5f}) {
            mesh.Prism(MeshBuilder::At({x, 0.0f, z}), 0.22f, 0.04f, 0.1f, 10, kDark, true);
        }
    }
    return mesh.Finish();
}

MeshData Wave() {
    MeshBuilder mesh = Beams();
    for (int plank = 0; plank < 5; ++plank) {
        const float z = -0.8f + 0.4f * static_cast<float>(plank);
        const float shift = plank % 2 == 0 ? -0.5f : 0.5f;
        mesh.Box({shift - 0.5f, 0.04f, z}, {0.98f, 0.08f, 0.37f}, kLight);
        mesh.Box({shift + 0.5f, 0.04f, z}, {0.98f, 0.08f, 0.37f}, kDark);
    }
    return mesh.Finish();
}

MeshData TopHat() {
    MeshBuilder mesh;
    mesh.Prism(0.2f, 0.0f, 0.03f, 12, kDark, true);
    mesh.Prism(0.12f, 0.03f, 0.3f, 12, kDark, true);
    // The band's radius is slightly larger than the 0.12 of the part it wraps, otherwise it would
    // be hidden inside.
    mesh.Prism(0.125f, 0.05f, 0.09f, 12, kLight, false);
    return mesh.Finish();
}

MeshData Beanie() {
    MeshBuilder mesh;
    mesh.Prism(0.155f, 0.0f, 0.06f, 10, kDark, false);
    mesh.Sphere(0.15f, 10, 6, kLight);
    mesh.Box({0.0f, 0.17f, 0.0f}, {0.07f, 0.07f, 0.07f}, kLight);
    return mesh.Finish();
}

MeshData Horns() {
    MeshBuilder mesh;
    mesh.Prism(0.15f, 0.0f, 0.05f, 10, kDark, true);
    for (float side : {-1.0f, 1.0f}) {
        // The side's sign flips both the offset and the turn, which makes the two horns mirror
        // images.
        mesh.Box(MeshBuilder::TurnZ(-30.0f * side), {0.13f * side, 0.1f, 0.0f}, {0.05f, 0.2f, 0.05f}, kLight);
    }
    return mesh.Finish();
}

MeshData Crown() {
    MeshBuilder mesh;
    mesh.Prism(0.15f, 0.0f, 0.08f, 12, kGold, false);
    constexpr int kSpikes = 6;
    for (int i = 0; i < kSpikes; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kSpikes;
        // Spikes stand 60 degrees apart. Each begins at 0.12 - 0.045 = 0.075, just below the
        // ring's top at 0.08, so no gap opens between them.
        mesh.Box({0.13f * std::cos(angle), 0.12f, 0.13f * std::sin(angle)}, {0.05f, 0.09f, 0.05f}, kGold);
    }
    return mesh.Finish();
}

}  // namespace

void SkinMeshes::AddTo(std::map<std::string, MeshData, std::less<>>& meshes) {
    // A name already in the map keeps its mesh, since emplace does not replace.
    meshes.emplace("RaftTileStripes", Stripes());
    meshes.emplace("RaftTileCross", Cross());
    meshes.emplace("RaftTileDiamond", Diamond());
    meshes.emplace("RaftTileCheck", Check());
    meshes.emplace("RaftTileFrame", Frame());
    meshes.emplace("RaftTileDots", Dots());
    meshes.emplace("RaftTileWave", Wave());
    meshes.emplace("TopHat", TopHat());
    meshes.emplace("Beanie", Beanie());
    meshes.emplace("Horns", Horns());
    meshes.emplace("Crown", Crown());
}

}  // namespace Engine
