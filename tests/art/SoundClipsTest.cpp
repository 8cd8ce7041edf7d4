/*
 * Synthesises each clip whole and checks its peak, its loudness and that its two ends meet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "art/sounds/SoundClips.h"

namespace art::sounds {
namespace {

TEST(SoundClipsTest, EveryClipIsAudibleAndNeitherClipsNorClicks) {
    for (const auto& clip : AllClips()) {
        SCOPED_TRACE(clip->name);
        const engine::Samples samples = clip->SynthesiseWhole();
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1; }));
        // The sum of squares, for the root mean square below; a lone peak in a silent clip does
        // not lift that enough.
        const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
        EXPECT_GT(std::sqrt(energy / double(samples.size())), 0.05);
        EXPECT_NEAR(samples.back(), samples.front(), 0.03f);
    }
}

}  // namespace
}  // namespace art::sounds
