#pragma once
#include "engine/gl/MeshLibrary.h"
#include "engine/math/Vector.h"

namespace Engine {

// Builds the library's flat-shaded low-poly shapes face by face: every face has its own corners,
// so edges stay sharp. A face's normal follows its corners' order (counter-clockwise seen from
// outside); `shade` is multiplied with the renderer's colour, so one mesh can carry several colours.
// Placed forms take a matrix that moves, turns or stretches the shape before it is added.
class MeshBuilder {
public:
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 shade);
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 shade);
    // The same faces with their corners put in the order that turns them towards `outward`.
    void QuadFacing(Vector3 outward, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 shade);
    void TriangleFacing(Vector3 outward, Vector3 a, Vector3 b, Vector3 c, Vector3 shade);

    void Box(Vector3 center, Vector3 size, Vector3 shade) { Box(Matrix4(1.0f), center, size, shade); }
    void Box(const Matrix4& place, Vector3 center, Vector3 size, Vector3 shade);

    // An upright prism with `sides` faces around the y axis, from y0 to y1.
    void Prism(float radius, float y0, float y1, int sides, Vector3 shade, bool caps) {
        Prism(Matrix4(1.0f), radius, y0, y1, sides, shade, caps);
    }
    void Prism(const Matrix4& place, float radius, float y0, float y1, int sides, Vector3 shade, bool caps);
    // A flat ring around the y axis at height y, between two radii, facing up.
    void Ring(float inner, float outer, float y, int sides, Vector3 shade);
    // A tube around the y axis from y0 to y1: outside and inside walls and both rims.
    void Tube(const Matrix4& place, float inner, float outer, float y0, float y1, int sides, Vector3 shade);
    // A sphere of latitude bands, smooth-shaded so it reads as round.
    void Sphere(float radius, int slices, int stacks, Vector3 shade);

    MeshData Finish();

    // Places for the placed forms; turns in degrees about one axis.
    static Matrix4 At(Vector3 position);
    static Matrix4 TurnX(float degrees);
    static Matrix4 TurnY(float degrees);
    static Matrix4 TurnZ(float degrees);

private:
    static Vector3 Around(float radius, int i, int sides);

    MeshData _mesh;
};

}  // namespace Engine
