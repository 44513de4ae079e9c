#pragma once
#include <limits>

#include "engine/math/Vector.h"

namespace Engine {

// Scalar, vector and rotation helpers with the meanings game code expects of a game engine.
// Axes: +X right, +Y up, +Z forward. Angles are in degrees unless a name says otherwise.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    // t is clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static float LerpUnclamped(float a, float b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Steps towards target by at most maxDelta, landing on it rather than passing it.
    static float MoveTowards(float current, float target, float maxDelta);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Equal up to a relative error of one in a million.
    static bool Approximately(float a, float b);
    // t wrapped into [0, length].
    static float Repeat(float t, float length);
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length);
    // The shortest turn from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Critically damped approach to target that never overshoots it; velocity carries over between
    // calls. Without a deltaTime, the frame's Time::DeltaTime is used.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed = Infinity);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed = Infinity);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // Halves round to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
    static float Round(float value);
    // The int forms saturate at the int range and give 0 for NaN.
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float value);

    static float Magnitude(Vector3 v);
    static float SqrMagnitude(Vector3 v);
    static float Distance(Vector3 a, Vector3 b);
    // Length 1, or the zero vector when v is shorter than 1e-5.
    static Vector3 Normalized(Vector3 v);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static float Dot(Vector3 a, Vector3 b);
    static Vector3 Cross(Vector3 a, Vector3 b);
    // Unsigned angle in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle with the sign of the turn about axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);

    // Turns z degrees about Z, then x about X, then y about Y.
    static Quaternion Euler(float x, float y, float z);
    // The angles Euler takes to make q, each in [0, 360).
    static Vector3 ToEuler(Quaternion q);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation that points +Z along forward with +Y as near up as it can; identity for a zero
    // forward, the shortest turn from +Z when forward is parallel to up.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0.0f, 1.0f, 0.0f));
    // Turns from towards to by at most maxDegrees.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    // Along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // The angle of the turn from a to b, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion q);
    static Vector3 Rotate(Quaternion q, Vector3 v);
};

}  // namespace Engine
