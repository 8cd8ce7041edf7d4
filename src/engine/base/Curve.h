#pragma once

#include <vector>

namespace engine {

/// A value over time: a cubic through its keys, level before the first and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  ///< Slopes, in value per unit of time.
        float outTangent = 0;
    };

    std::vector<Key> keys;  ///< In order of time.

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

}  // namespace engine
