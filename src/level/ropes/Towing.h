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
        /// How near the holder may stand to his middle before he backs away, so that a holder who has stopped in his
        /// body is not hidden in it; 0 for a body too small to matter.
        float keepOff = 0;
        float backingSpeed = 1.5f;  ///< Metres a second.
    };

    explicit Towing(Setup setup) : _setup(setup) {}

    /// One frame. The line runs from `hand` to `knot`, and its holder stands at `holder`.
    void Follow(NavAgent& agent, Vec3 hand, Vec3 knot, bool stretched, Vec3 holder);
    /// For a body that keeps no distance.
    void Follow(NavAgent& agent, Vec3 hand, Vec3 knot, bool stretched) { Follow(agent, hand, knot, stretched, hand); }

private:
    void Coast(float gap);
    void BackAway(NavAgent& agent, Vec3 toHolder);

    Setup _setup;
    Vec3 _currentVelocity = kZero;
    float _moveTimer = 0;
};

}  // namespace level
