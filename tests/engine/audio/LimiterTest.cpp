/*
 * Checks a limiter by building mixes in memory, running them through it and comparing the result
 * with the input sample by sample. Sounds are summed into silence, a fresh limiter processes a
 * copy in place, and the output is read back shifted by the limiter's delay. Below the ceiling the
 * output must equal the input exactly; above it the tests look at the peak, the shape of the gain
 * and its return to exactly one.
 */
#include "engine/audio/Limiter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace engine {
namespace {

Samples Silence(float seconds) {
    return Samples(std::size_t(seconds * kSampleRate), 0);
}

// Adds to what is already there, so sounds overlap, and drops whatever would run past the end of
// the mix.
void MixIn(Samples& mix, float at, const Samples& sound, float gain) {
    const auto first = std::size_t(at * kSampleRate);
    for (std::size_t i = 0; i < sound.size() && first + i < mix.size(); ++i) mix[first + i] += gain * sound[i];
}

/// Through the limiter in the uneven frames that a game's mix comes in.
Samples Limited(Samples mix) {
    Limiter limiter;
    const std::span<float> all(mix);
    // The increments run left to right: `at` moves on by the frame just processed, and only then
    // does the size change. Sizes go 1, 8, 57, 400, 399 and so on, never above 1201, so frame
    // borders fall at irregular places.
    for (std::size_t at = 0, frame = 1; at < all.size(); at += frame, frame = frame * 7 % 1201 + 1) {
        limiter.Process(all.subspan(at, std::min(frame, all.size() - at)));
    }
    return mix;
}

float Loudest(std::span<const float> samples) {
    // With a projection, max returns the original signed sample, not its magnitude, hence the
    // outer abs. The range must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The longest run of samples held at one level at the top of the scale, as a clamp holds them.
std::size_t LongestFlatTop(std::span<const float> samples, float top) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Counts equal neighbours, not samples: three equal samples at the top give a run of 2.
        // The limit of 1 used below therefore still lets a crest have two equal samples.
        const bool flat = std::abs(samples[i]) >= 0.99f * top && samples[i] == samples[i - 1];
        run = flat ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The output for input sample n sits at n + kDelay, so from + kDelay + count must not exceed the
// size of the output.
std::span<const float> Heard(const Samples& limited, std::size_t from, std::size_t count) {
    return std::span(limited).subspan(from + Limiter::kDelay, count);
}

TEST(LimiterTest, AQuietMixComesOutAsItWentInOnlyLater) {
    Samples mix = Silence(1.5f);
    MixIn(mix, 0.1f, synth::Tone({.hertz = 330, .seconds = 0.8f, .partials = {{1, 1}, {2, 0.4f}}}), 0.5f);
    MixIn(mix, 0.3f, synth::Noise(0.4f, 2000, 8000, {}), 0.3f);
    ASSERT_GT(Loudest(mix), 0.6f);
    ASSERT_LT(Loudest(mix), Limiter::kCeiling);

    const Samples limited = Limited(mix);
    EXPECT_THAT(std::span(limited).first(Limiter::kDelay), testing::Each(0.f));
    const std::span<const float> heard = Heard(limited, 0, mix.size() - Limiter::kDelay);
    // Exact equality, without a tolerance: below the ceiling the gain has to be exactly one.
    EXPECT_TRUE(std::ranges::equal(heard, std::span(mix).first(heard.size())));
}

TEST(LimiterTest, StackedFanfaresStayBelowTheCeilingWithoutFlatTopsAndTheQuietAfterThemIsUntouched) {
    // A fanfare, a reward's chime within 80 ms, clicks and a hum under it all: together far past full scale.
    Samples mix = Silence(3);
    const Samples fanfare = synth::Tone({.hertz = 587, .seconds = 0.9f, .partials = {{1, 1}, {3, 0.3f}}});
    for (const float at : {0.2f, 0.24f, 0.28f}) MixIn(mix, at, fanfare, 0.7f);
    MixIn(mix, 0.21f, synth::Noise(0.1f, 3000, 9000, {.decay = 0.03f}), 0.9f);
    MixIn(mix, 0, synth::Tone({.hertz = 110, .seconds = 3}), 0.3f);
    const Samples after = synth::Tone({.hertz = 440, .seconds = 0.5f});
    MixIn(mix, 2.5f, after, 0.4f);
    ASSERT_GT(Loudest(mix), 1.2f);

    const Samples limited = Limited(mix);
    EXPECT_LE(Loudest(limited), Limiter::kCeiling * 1.0001f);
    EXPECT_LE(LongestFlatTop(limited, Limiter::kCeiling), 1u);
    EXPECT_GT(Loudest(std::span(limited).subspan(std::size_t(0.3f * kSampleRate), kSampleRate / 2)), 0.8f)
        << "it turns down no more than it must";

    // The last fanfare starts at 0.28 s and is 0.9 s long, so 2.4 s lies well after it. The
    // stretch compared holds the hum and the tone that starts at 2.5 s.
    const auto quiet = std::size_t(2.4f * kSampleRate);
    const std::size_t count = mix.size() - quiet - Limiter::kDelay;
    EXPECT_TRUE(std::ranges::equal(Heard(limited, quiet, count), std::span(mix).subspan(quiet, count)))
        << "the gain is all the way back once the fanfares have rung out";
}

TEST(LimiterTest, ALoneSpikeIsTurnedDownSmoothlyAroundIt) {
    Samples mix(2000, 0.5f);
    mix[1000] = 1.8f;
    const Samples limited = Limited(mix);

    const std::size_t spike = 1000 + Limiter::kDelay;
    EXPECT_NEAR(limited[spike], Limiter::kCeiling, 1e-5f);
    // Before the spike the gain falls a little with each sample, and after it rises as gently.
    for (std::size_t i = spike - Limiter::kWindow + 1; i < spike; ++i) ASSERT_LT(limited[i], limited[i - 1]) << i;
    // Starts at spike + 2 because the sample before spike + 1 is the spike itself, which is louder
    // than its surroundings. The rise may pause, so equal neighbours pass here, while the fall
    // before the spike must be strict.
    for (std::size_t i = spike + 2; i < spike + 200; ++i) ASSERT_GE(limited[i], limited[i - 1]) << i;
    // The turning down begins exactly kWindow samples ahead of the spike; one sample later the
    // loop above already demands a lower level.
    EXPECT_FLOAT_EQ(limited[spike - Limiter::kWindow], 0.5f);
}

}  // namespace
}  // namespace engine
