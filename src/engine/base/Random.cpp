/*
 * Each draw comes from one 64-bit state that only `Bits` advances; the other methods scale or
 * reject its output. The order and number of calls therefore decide every later result.
 */
#include "engine/base/Random.h"

namespace engine {

// SplitMix64: every seed is a good one, and the state is a single word.
std::uint64_t Random::Bits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the top 24 are divided by 16777215, and all ones give
    // exactly 1.
    return float(Bits() >> (64 - kFloatBits)) / float((1 << kFloatBits) - 1);
}

int Random::Range(int min, int max) {
    // Returns without drawing, so the stream stays where it was.
    if (max <= min) return min;
    // The span is taken in 64 bits because max - min can overflow an int. Range(3, 7) takes the
    // remainder by 4 and gives 3 to 6.
    return int(min + std::int64_t(Bits() % std::uint64_t(std::int64_t(max) - min)));
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point = Inside({-kOne, kOne});
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 Random::Inside(const Bounds& bounds) {
    return {Range(bounds.min.x, bounds.max.x), Range(bounds.min.y, bounds.max.y), Range(bounds.min.z, bounds.max.z)};
}

}  // namespace engine
