#include "engine/math/Mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/time/Time.h"

namespace Engine {

namespace {

const Vector3 kForward(0.0f, 0.0f, 1.0f);
const Vector3 kUp(0.0f, 1.0f, 0.0f);
const Vector3 kRight(1.0f, 0.0f, 0.0f);

// A plain cast is undefined outside the int range and for NaN.
int ToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return INT_MAX;
    }
    if (value < -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// The polynomial stands in for exp(-omega * dt): accurate enough and cheaper.
float DampingFactor(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

float WrapDegrees(double degrees) {
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    const auto wrapped = static_cast<float>(degrees);
    // Rounding can land a value just below 0 on 360; -0 is folded in too.
    return wrapped == 0.0f || wrapped >= 360.0f ? 0.0f : wrapped;
}

// Rotations whose dot product is above this (about 0.16 degrees apart) count as the same, so that
// RotateTowards lands on its target instead of creeping towards it.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

}  // namespace

float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Vector3 Mathf::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

Vector3 Mathf::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

Vector3 Mathf::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 offset = target - current;
    const float squared = SqrMagnitude(offset);
    if (squared == 0.0f || (maxDistanceDelta >= 0.0f && squared <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + offset / std::sqrt(squared) * maxDistanceDelta;
}

bool Mathf::Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::abs(wrapped - length);
}

float Mathf::DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::DeltaTime());
}

// A critically damped spring (Game Programming Gems 4), with the distance it may still cover
// capped by maxSpeed and a snap onto the target whenever a step would pass it.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float damping = DampingFactor(omega, deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float step = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * step) * damping;
    const float output = current - change + (change + step) * damping;
    if ((target - current > 0.0f) == (output > target)) {
        velocity = 0.0f;
        return target;
    }
    return output;
}

Vector3 Mathf::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                          float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::DeltaTime());
}

Vector3 Mathf::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                          float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float damping = DampingFactor(omega, deltaTime);
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 step = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * step) * damping;
    const Vector3 output = current - change + (change + step) * damping;
    if (Dot(target - current, output - target) > 0.0f) {
        velocity = Vector3(0.0f);
        return target;
    }
    return output;
}

// Written out rather than left to the floating-point environment's rounding mode.
float Mathf::Round(float value) {
    const float below = std::floor(value);
    const float fraction = value - below;
    const bool belowIsOdd = std::fmod(below, 2.0f) != 0.0f;
    return fraction > 0.5f || (fraction == 0.5f && belowIsOdd) ? below + 1.0f : below;
}

int Mathf::RoundToInt(float value) {
    return ToInt(Round(value));
}

int Mathf::FloorToInt(float value) {
    return ToInt(std::floor(value));
}

int Mathf::CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

float Mathf::Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

float Mathf::Magnitude(Vector3 v) {
    return std::sqrt(SqrMagnitude(v));
}

float Mathf::SqrMagnitude(Vector3 v) {
    return Dot(v, v);
}

float Mathf::Distance(Vector3 a, Vector3 b) {
    return Magnitude(a - b);
}

Vector3 Mathf::Normalized(Vector3 v) {
    const float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vector3(0.0f);
}

Vector3 Mathf::ClampMagnitude(Vector3 v, float maxLength) {
    const float squared = SqrMagnitude(v);
    return squared > maxLength * maxLength ? v / std::sqrt(squared) * maxLength : v;
}

float Mathf::Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}

Vector3 Mathf::Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

float Mathf::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    return std::acos(Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Rad2Deg;
}

float Mathf::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Mathf::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    const float squared = SqrMagnitude(planeNormal);
    return squared < Epsilon ? v : v - planeNormal * (Dot(v, planeNormal) / squared);
}

Vector3 Mathf::Reflect(Vector3 direction, Vector3 normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

// The rightmost factor acts first: Z, then X, then Y.
Quaternion Mathf::Euler(float x, float y, float z) {
    return glm::angleAxis(y * Deg2Rad, kUp) * glm::angleAxis(x * Deg2Rad, kRight) *
           glm::angleAxis(z * Deg2Rad, kForward);
}

// With R = Ry(y) Rx(x) Rz(z): R12 = -sin x; (R02, R22) and (R10, R11) are cos x times the sine and
// cosine of y and of z. Near x = +-90 degrees only y + z or y - z is defined, so z is taken as 0 and
// y read from (-R20, R00). Doubles keep the split accurate close to that point.
Vector3 Mathf::ToEuler(Quaternion q) {
    const glm::dquat d = glm::normalize(glm::dquat(q.w, q.x, q.y, q.z));
    const double m00 = 1.0 - 2.0 * (d.y * d.y + d.z * d.z);
    const double m02 = 2.0 * (d.x * d.z + d.w * d.y);
    const double m10 = 2.0 * (d.x * d.y + d.w * d.z);
    const double m11 = 1.0 - 2.0 * (d.x * d.x + d.z * d.z);
    const double m12 = 2.0 * (d.y * d.z - d.w * d.x);
    const double m20 = 2.0 * (d.x * d.z - d.w * d.y);
    const double m22 = 1.0 - 2.0 * (d.x * d.x + d.y * d.y);
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double x = std::atan2(-m12, cosX);
    double y = 0.0;
    double z = 0.0;
    if (cosX > 1e-7) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        y = std::atan2(-m20, m00);
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return Vector3(WrapDegrees(x * kToDegrees), WrapDegrees(y * kToDegrees), WrapDegrees(z * kToDegrees));
}

Quaternion Mathf::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0.0f) ? kIdentityRotation : glm::angleAxis(degrees * Deg2Rad, unit);
}

Quaternion Mathf::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0.0f)) {
        return kIdentityRotation;
    }
    const Vector3 x = Normalized(Cross(up, z));
    if (x == Vector3(0.0f)) {
        // No plane to take up from: the shortest turn from +Z instead, as the quaternion
        // (1 + cos, sin * axis) normalized, except for a half turn, about +Y as good as any.
        const float cosine = Dot(kForward, z);
        if (cosine < -0.999999f) {
            return glm::angleAxis(PI, kUp);
        }
        const Vector3 axis = Cross(kForward, z);
        return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
    }
    const Vector3 y = Cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Mathf::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}

Quaternion Mathf::Slerp(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Mathf::Angle(Quaternion a, Quaternion b) {
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return dot > kSameRotationDot ? 0.0f : std::acos(dot) * 2.0f * Rad2Deg;
}

Quaternion Mathf::Inverse(Quaternion q) {
    return glm::inverse(q);
}

Vector3 Mathf::Rotate(Quaternion q, Vector3 v) {
    return q * v;
}

}  // namespace Engine
