#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A cut this small is gone; the mix is then passed on untouched again.
constexpr float kForgottenCut = 1e-6f;

}  // namespace

Limiter::Limiter() : _releaseKeep(std::exp(-1 / (kReleaseSeconds * kSampleRate))) {}

void Limiter::Process(std::span<float> samples) {
    for (float& sample : samples) sample = Limit(sample);
}

// Each sample waits out the window, while every cut that the window needs is averaged over it: so the gain applied
// to a sample is the mean of cuts each at least as deep as that sample itself needs, and it stays below the ceiling.
float Limiter::Limit(float sample) {
    const float size = std::abs(sample);
    const float share = size > kCeiling ? 1 - kCeiling / size : 0;
    const float released = _cut * _releaseKeep;
    _cut = std::max(LargestExcess(share), released < kForgottenCut ? 0 : released);
    const float gain = 1 - SmoothCut(_cut);

    _delayed[_count % kWindow] = sample;
    ++_count;
    return _delayed[_count % kWindow] * gain;
}

float Limiter::LargestExcess(float share) {
    const auto at = [this](std::size_t index) -> Excess& { return _excesses[(_firstExcess + index) % kWindow]; };
    while (_excessCount > 0 && at(0).at + kWindow <= _count) {
        _firstExcess = (_firstExcess + 1) % kWindow;
        --_excessCount;
    }
    // One that is no larger than this and came before it can never be the largest again.
    while (_excessCount > 0 && at(_excessCount - 1).share <= share) --_excessCount;
    if (share > 0) at(_excessCount++) = {_count, share};
    return _excessCount > 0 ? at(0).share : 0;
}

float Limiter::SmoothCut(float cut) {
    float& oldest = _cuts[_count % kWindow];
    _cutSum += double(cut) - double(oldest);
    _cutsAboveZero += std::size_t(cut > 0);
    _cutsAboveZero -= std::size_t(oldest > 0);
    oldest = cut;
    // Adding and taking away leaves crumbs; with nothing cut in the window the sum is exactly nothing.
    if (_cutsAboveZero == 0) _cutSum = 0;
    return float(_cutSum / double(kWindow));
}

}  // namespace engine
