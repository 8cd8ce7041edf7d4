#include <numeric>

#include "engine/EngineTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixdown.h"
#include "engine/audio/Synth.h"

namespace engine {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourceKeepsTimeThroughPauseAndPitchWithoutSynthesisingAnything) {
    bool synthesised = false;
    const AudioClipRef clip =
        synth::MakeClip({.name = "Hum", .seconds = 2}, [&](synth::Track&) { synthesised = true; });
    auto& source = NewObject().Add<AudioSource>({.clip = clip, .playOnEnable = true});
    RunFor(1);
    source.Pause();
    RunFor(3);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.SetPitch(2);
    RunFor(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(synthesised);
}

TEST_F(AudioTest, AMixdownFollowsTheGameClockAndClampsLikeADevice) {
    Samples mix;
    Shared<Audio>().SetOutput(std::make_unique<MixdownOutput>(
        [&](std::span<const float> frame) { mix.insert(mix.end(), frame.begin(), frame.end()); }));
    const auto level =
        std::make_shared<const AudioClip>(AudioClip{"Level", 1, [] { return Samples(kSampleRate, 0.4f); }});
    GameObject& object = NewObject();
    object.Add<AudioSource>({.clip = level, .pitch = 2, .playOnEnable = true});
    for (int n = 0; n < 3; ++n) object.Add<AudioSource>({.clip = level, .volume = 0.7f, .playOnEnable = true});
    RunFor(2);

    const auto heard = [&](float from, float to) {
        return std::vector(mix.begin() + std::ptrdiff_t(from * kSampleRate),
                           mix.begin() + std::ptrdiff_t(to * kSampleRate));
    };
    EXPECT_NEAR(float(mix.size()) / kSampleRate, 2, 0.05f);
    EXPECT_THAT(heard(0.05f, 0.45f), testing::Each(testing::FloatNear(1, 1e-4f)));
    EXPECT_THAT(heard(0.55f, 0.95f), testing::Each(testing::FloatNear(0.84f, 1e-4f)));
    EXPECT_THAT(heard(1.05f, 1.9f), testing::Each(0.f));
}

TEST(SynthTest, NotesAreInConcertPitch) {
    EXPECT_FLOAT_EQ(synth::Note("A4"), 440);
    EXPECT_NEAR(synth::Note("C4"), 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(synth::Note("F#3"), synth::Note("Gb3"));
    EXPECT_THROW(synth::Note("H2"), std::invalid_argument);
}

TEST(SynthTest, APluckedStringIsInTune) {
    // Forty periods of this note are 3264.3 samples; a string cut to whole samples would be several samples off.
    const Samples string = synth::Pluck(392.12f, 1, 0.3f);
    const auto likeness = [&](int lag) {
        return std::inner_product(string.begin() + 4000, string.begin() + 8000, string.begin() + 4000 + lag, 0.f);
    };
    int best = 3230;
    for (int lag = best; lag < 3300; ++lag) best = likeness(lag) > likeness(best) ? lag : best;
    EXPECT_NEAR(best, 3264, 1);
}

}  // namespace
}  // namespace engine
