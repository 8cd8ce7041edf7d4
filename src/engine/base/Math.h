#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees; a positive yaw turns +z towards +x.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Blends with `t` clamped to 0..1, landing exactly on both ends.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return t <= 0 ? from : t >= 1 ? to : T(from + (to - from) * t);
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Lands exactly on the target once it is within `maxStep`.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Critically damped approach. `velocity` carries the motion from call to call; a `deltaTime` of 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// The shortest turn between two headings, in -180..180.
float DeltaAngle(float from, float to);

float Length(Vec3 vector);
float Distance(Vec3 a, Vec3 b);
/// Distance on the ground plane.
float DistanceXZ(Vec3 a, Vec3 b);
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// The vector without its height.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
Quat Yaw(float degrees);
/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
/// Turns +z to `forward`. A zero vector gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Blends along the shorter arc with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Where something stands, how it is turned and how large it is.
struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;

    Mat4 Matrix() const;
};

/// An axis-aligned box; empty until it holds a point.
struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? kZero : max - min; }
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;
    Bounds Transformed(const Mat4& matrix) const;

    void Include(Vec3 point);
    void Include(const Bounds& other);
};

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
