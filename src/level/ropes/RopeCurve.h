#pragma once

#include "core/Game.h"

namespace level {

/// How a rope hangs between two points.
struct RopeCurve {
    int numPoints = 20;
    float minY = 0.1f;  ///< It lies on this height rather than sag below it.
    int smoothIterations = 10;

    /// Fills `points` for a rope of `length`. It sags by its slack over `flexibility`; one that is too short runs
    /// straight, with the last stretch making up the rest.
    void Hang(std::vector<Vec3>& points, Vec3 start, Vec3 end, float length, float flexibility) const;
};

}  // namespace level
