#pragma once

#include "core/Game.h"

namespace engine {
class NavAgent;
}

namespace level {

/// How anyone on the end of a line walks: after its holder while it is taut, coasting to a stop when it slackens.
class Towing {
public:
    struct Setup {
        float decelerationSpeed = 5;
        float minDistanceToTarget = 1;  ///< This near to the holder's hand he stops at once.
        float stopTime = 0.25f;         ///< Seconds for which he walks on after the line has slackened.
    };

    explicit Towing(Setup setup) : _setup(setup) {}

    /// One frame. The line runs from `hand` to `knot`.
    void Follow(NavAgent& agent, Vec3 hand, Vec3 knot, bool stretched);

private:
    void Coast(float gap);

    Setup _setup;
    Vec3 _currentVelocity = kZero;
    float _moveTimer = 0;
};

}  // namespace level
