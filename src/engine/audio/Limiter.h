#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The last stage of a mix, so that sounds stacked on one another never clip: it turns the mix down smoothly a moment
/// before a peak that would pass `kCeiling`, and lets it come back up after it, what is still turned down shrinking to
/// about a third every `kReleaseSeconds`. A mix that stays below the ceiling comes out as it went in, sample for
/// sample, `kDelay` samples later.
class Limiter {
public:
    static constexpr float kCeiling = 0.9f;
    /// How far ahead it looks, and how long it takes to turn down: 2 ms, short enough to stay unheard.
    static constexpr std::size_t kWindow = kSampleRate / 500;
    static constexpr std::size_t kDelay = kWindow - 1;
    static constexpr float kReleaseSeconds = 0.08f;

    Limiter();

    /// Limits a stretch of the mix in place, carrying on from the stretch before.
    void Process(std::span<float> samples);

private:
    /// A sample's share that has to go for it to stay below the ceiling, and when it came.
    struct Excess {
        std::uint64_t at = 0;
        float share = 0;
    };

    float Limit(float sample);
    /// The largest excess of the samples still in the window: a queue of falling excesses, the first the largest.
    float LargestExcess(float share);
    /// The release's turning down, averaged over the window, so that it sets in evenly before each peak.
    float SmoothCut(float cut);

    float _releaseKeep;  ///< What a cut keeps of itself from one sample to the next.
    std::uint64_t _count = 0;

    std::array<float, kWindow> _delayed{};

    std::array<Excess, kWindow> _excesses{};
    std::size_t _firstExcess = 0;
    std::size_t _excessCount = 0;

    float _cut = 0;  ///< The share turned down, before smoothing.
    std::array<float, kWindow> _cuts{};
    double _cutSum = 0;
    std::size_t _cutsAboveZero = 0;
};

}  // namespace engine
