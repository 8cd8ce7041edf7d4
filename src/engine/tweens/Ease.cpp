/*
 * Turns a share of time into a share of motion. The family functions give only the accelerating
 * form, and `Eased` mirrors it for the other two. It finds the family by arithmetic on the
 * enumeration, so `Ease` must keep three members to a family, in the order of `kFamilies`.
 */
#include "engine/tweens/Ease.h"

#include <array>
#include <cmath>

#include "engine/base/Math.h"

namespace engine {
namespace {

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
}

/// Four parabolic hops, each a quarter the height of the next.
float Bounce(float t) {
    const float time = (1 - t) * 2.75f;
    const auto hop = [time](float middle, float height) { return height - (time - middle) * (time - middle); };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5f, 0.25f);
    return time < 2.5f ? hop(2.25f, 0.0625f) : hop(2.625f, 0.015625f);
}

/// The "in" form of each family, in the order of the enumeration.
constexpr std::array<float (*)(float), 9> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Back,
    Elastic,
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends bypass the formulas, which need not hit them: `exp2(-10)` is not 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // `OutQuad` gives index 4: 4 / 3 = 1 picks the square, 4 % 3 = 1 mirrors it, so t = 0.5 yields
    // 0.75.
    const int index = int(ease) - int(Ease::InSine);
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
