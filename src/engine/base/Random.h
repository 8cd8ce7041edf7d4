#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

/// A seeded stream of random numbers that is the same on every machine. The game draws from `Rng()`; art, and effects
/// that only run with a window, keep streams of their own so that they cannot change how the game plays.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();
    /// 0 to 1, both included.
    float Value();
    /// Never `max`; equal bounds give `min`.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    bool Chance(float probability) { return probability >= 1 || Value() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 Inside(const Bounds& bounds);

    /// Throws for an empty list.
    template <class List>
    decltype(auto) Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("Nothing to pick from");
        return *std::next(std::begin(list), Range(0, int(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int n = int(std::size(list)); n > 1; --n) std::swap(list[Range(0, n)], list[n - 1]);
    }

private:
    std::uint64_t _state;
};

}  // namespace engine
