#pragma once

#include "core/Game.h"

// Small sums over places that several features share. Distances and random picks are the engine's: `DistanceXZ`,
// `Rng().Pick`.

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
Quat RandomRotation();

/// Whether the main camera has the point within its frame, even if it is behind the camera.
bool IsOnScreen(Vec3 position);

}  // namespace core
