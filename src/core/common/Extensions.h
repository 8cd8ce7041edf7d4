#pragma once

#include "core/Game.h"

// Small sums that several features share. Distances and random picks are the engine's: `DistanceXZ`, `Rng().Pick`.

namespace core {

inline Vec3 WithY(Vec3 point, float y) {
    return {point.x, y, point.z};
}

/// Heights are ignored.
inline bool IsInRangeXZ(Vec3 a, Vec3 b, float range) {
    return DistanceXZ(a, b) <= range;
}

/// A step of `distance` towards `to`; away from it when the step is longer than the gap.
Vec3 MoveByDistanceTo(Vec3 from, Vec3 to, float distance);
/// A point over or under the box, at the height `y`.
Vec3 GetRandomFromBounds(const Bounds& bounds, float y);
Vec3 GetRandomInRadiusXZ(Vec3 center, float radius);
Quat RandomRotation();

/// Damps each of the three angles on its own, the short way round, over this frame's time.
Quat SmoothDampRotation(Quat current, Quat target, Vec3& velocity, float smoothTime);

/// Whether the main camera has the point within its frame, even if it is behind the camera.
bool IsOnScreen(Vec3 position);

/// Neither is clamped.
inline float Remap01(float value, float from, float to) {
    return (value - from) / (to - from);
}
inline float Remap(float value, float from1, float to1, float from2, float to2) {
    return Remap01(value, from1, to1) * (to2 - from2) + from2;
}

inline bool ApproximatelyEqual(float a, float b, float epsilon = 0) {
    return std::abs(a - b) <= epsilon;
}

struct TimeParts {
    int hours;
    int minutes;
    int seconds;
};

constexpr TimeParts ToTime(int seconds) {
    return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

}  // namespace core
