/*
 * Checks audio sources against the game clock, the mix they produce, and the synthesiser that
 * makes their samples. The tests of the mix put in an output that hands over each frame of
 * samples, collect these in one long buffer and read levels at chosen times. A mixdown follows the
 * game clock, so its times are exact; the device works on its own thread, so that test waits for
 * levels to show up. The synthesiser tests need no engine and look at samples directly.
 */
#include <chrono>
#include <numeric>
#include <thread>

#include "engine/EngineTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/DeviceOutput.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixdown.h"
#include "engine/audio/Synth.h"

namespace engine {
namespace {

using AudioTest = EngineTest;

/// Seconds of a sine at 0.6 of full scale.
AudioClipRef Tone(float hertz, int seconds = 1) {
    const auto synthesise = [hertz, seconds](int) {
        Samples samples(std::size_t(seconds) * kSampleRate);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // A full turn is 6.2832 radians, so the sine goes round as many times a second as the
            // pitch says.
            samples[i] = 0.6f * std::sin(6.2832f * hertz * float(i) / kSampleRate);
        }
        return samples;
    };
    return std::make_shared<const AudioClip>(AudioClip{"Tone", 1, synthesise});
}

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
    // One second of the clip is left after the pause, which lasts half a second at double pitch:
    // still playing after 0.4 seconds, over after 0.6.
    source.SetPitch(2);
    RunFor(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    // Time is kept from the length the clip states, so the samples are never asked for.
    EXPECT_FALSE(synthesised);
}

TEST_F(AudioTest, AMixdownFollowsTheGameClockAndLimitsLikeADevice) {
    Samples mix;
    Shared<Audio>().SetOutput(std::make_unique<MixdownOutput>(
        [&](std::span<const float> frame) { mix.insert(mix.end(), frame.begin(), frame.end()); }));
    const auto level =
        std::make_shared<const AudioClip>(AudioClip{"Level", 1, [](int) { return Samples(kSampleRate, 0.4f); }});
    GameObject& object = NewObject();
    // At double pitch the one second of sound is over after half a second, which leaves the three
    // quieter sources alone for the other half.
    object.Add<AudioSource>({.clip = level, .pitch = 2, .playOnEnable = true});
    for (int n = 0; n < 3; ++n) object.Add<AudioSource>({.clip = level, .volume = 0.7f, .playOnEnable = true});
    RunFor(2);

    const auto heard = [&](float from, float to) {
        return std::vector(mix.begin() + std::ptrdiff_t(from * kSampleRate),
                           mix.begin() + std::ptrdiff_t(to * kSampleRate));
    };
    EXPECT_NEAR(float(mix.size()) / kSampleRate, 2, 0.05f);
    // All four add up to 0.4 + 3 * 0.28 = 1.24, which the limiter holds at its ceiling. The first
    // moments are left out to give it time to settle.
    EXPECT_THAT(heard(0.05f, 0.45f), testing::Each(testing::FloatNear(Limiter::kCeiling, 1e-4f)));
    // The three that remain make 0.84. The stretch begins well after the loud source has ended,
    // since the limiter lets go gradually.
    EXPECT_THAT(heard(0.9f, 0.95f), testing::Each(testing::FloatNear(0.84f, 2e-3f))) << "and then lets go";
    // Exactly zero, as nothing may ring on once each source has ended.
    EXPECT_THAT(heard(1.05f, 1.9f), testing::Each(0.f));
}

TEST_F(AudioTest, TheDeviceTurnsStackedSoundsDownBeforeTheyClipAndLeavesALoneOneAsItIs) {
    Samples mix;
    auto capture =
        OpenDeviceCapture([&](std::span<const float> frame) { mix.insert(mix.end(), frame.begin(), frame.end()); });
    if (!capture) GTEST_SKIP() << "this sound library cannot mix into memory";
    Shared<Audio>().SetOutput(std::move(capture));
    // Clips are made on another thread, and each sounds as soon as it is ready, which on a busy machine may take a
    // while: the mix is watched until it shows what is awaited, for up to some seconds of frames.
    const auto playFor = [&](float seconds) {
        for (int frame = 0; frame < int(seconds / kFrame); ++frame) {
            // Real time has to pass too, or the frames would be over before the other thread had
            // made anything.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            RunFrames();
        }
    };
    const auto loudest = [&](std::size_t from) {
        // Nothing has been mixed past this point yet, and an empty range has no largest element to
        // read.
        if (mix.size() <= from) return 0.f;
        return std::abs(*std::ranges::max_element(mix.begin() + std::ptrdiff_t(from), mix.end(), {},
                                                  [](float sample) { return std::abs(sample); }));
    };
    const auto playUntilLouderThan = [&](std::size_t from, float level) {
        // Each turn plays one frame, and the limit on turns keeps a silent device from hanging the
        // test; the checks that follow then fail.
        for (int frame = 0; frame < 5000 && loudest(from) <= level; ++frame) playFor(kFrame);
    };

    // Long enough to be sounding still when the others join it.
    NewObject().Add<AudioSource>({.clip = Tone(440, 8), .playOnEnable = true});
    playUntilLouderThan(0, 0.5f);
    playFor(0.3f);
    EXPECT_NEAR(loudest(0), 0.6f, 0.01f);

    // Marks where the mix stood before the others joined, so that the lone tone is not measured
    // again.
    const std::size_t stacked = mix.size();
    for (const float hertz : {550.f, 660.f, 880.f})
        NewObject().Add<AudioSource>({.clip = Tone(hertz), .playOnEnable = true});
    playUntilLouderThan(stacked, 0.8f);
    playFor(0.3f);
    // More than one tone of 0.6 can reach, so they do sound together. Three such tones could add
    // up to 1.8 if nothing turned them down.
    EXPECT_GT(loudest(stacked), 0.8f);
    // The library's limiter may round a sample to a hair above full scale; clipping overshoots by far more.
    constexpr float kRounding = 1e-4f;
    EXPECT_LE(loudest(stacked), 1 + kRounding);
}

TEST_F(AudioTest, AMixdownPlaysAClipInPartsOneAfterTheOtherAndLoopsIt) {
    Samples mix;
    Shared<Audio>().SetOutput(std::make_unique<MixdownOutput>(
        [&](std::span<const float> frame) { mix.insert(mix.end(), frame.begin(), frame.end()); }));
    std::vector<int> made;
    const auto steps =
        std::make_shared<const AudioClip>(AudioClip{"Steps", 3,
                                                    [&](int part) {
                                                        made.push_back(part);
                                                        // Each part has a level of its own, 0.1, 0.2 and
                                                        // 0.3, so the mix shows which one is playing.
                                                        return Samples(kSampleRate, 0.1f * float(part + 1));
                                                    },
                                                    3});
    NewObject().Add<AudioSource>({.clip = steps, .loop = true, .playOnEnable = true});
    // Stops short of 4 seconds, before the second round would need its second part.
    RunFor(3.9f);

    for (const auto& [second, level] : {std::pair(0.5f, 0.1f), {1.5f, 0.2f}, {2.5f, 0.3f}, {3.5f, 0.1f}}) {
        EXPECT_NEAR(mix.at(std::size_t(second * kSampleRate)), level, 1e-6f) << second;
    }
    // Part 0 is made again for the second round.
    EXPECT_EQ(made, (std::vector{0, 1, 2, 0})) << "each part is made when it is due";
}

TEST(SynthTest, APieceMadeInPartsSoundsAsIfMadeWhole) {
    // Strings ring across the seams between the parts and round the end of the loop, and an echo follows them.
    const auto compose = [](synth::Track& track) {
        // The last note starts at 2.96 and rings for 0.9 seconds, well past the end at 3, so it
        // has to come in again at the start of the loop. The pitch rises from note to note, so a
        // note in the wrong place would show.
        for (float at = 0; at < 3; at += 0.37f) {
            // Lets a part leave out notes that do not reach into it, while still taking those that
            // began in an earlier one.
            if (track.Hears(at, 0.9f)) track.Add(at, synth::Pluck(330 + 100 * at, 0.9f, 0.5f));
        }
        track.Echo(0.1f, 0.5f);
    };
    const Samples whole =
        synth::MakeClip({.name = "Whole", .seconds = 3, .peak = 1, .loop = true}, compose)->synthesise(0);
    const AudioClipRef piece = synth::MakePiece(
        {.name = "Piece", .partSeconds = 1, .parts = 3, .echoReach = 0.2f, .gain = 1, .loop = true}, compose);
    Samples parts = piece->SynthesiseWhole();
    // The loop below reads both by the same index, so a difference in length has to end the test
    // here.
    ASSERT_EQ(parts.size(), whole.size());
    EXPECT_FLOAT_EQ(piece->seconds, 3);

    const float loudest = std::ranges::max(parts, {}, [](float sample) { return std::abs(sample); });
    // The whole clip was brought to a peak of 1, which a part cannot do without knowing the
    // others. Scaling happens here instead. The loudest sample may be a negative one, hence the
    // absolute value.
    for (float& sample : parts) sample /= std::abs(loudest);
    for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_NEAR(parts[i], whole[i], 1e-5f) << i;
}

TEST(SynthTest, NotesAreInConcertPitch) {
    EXPECT_FLOAT_EQ(synth::Note("A4"), 440);
    // Nine semitones below A4: 440 / 2^(9/12) = 261.63.
    EXPECT_NEAR(synth::Note("C4"), 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(synth::Note("F#3"), synth::Note("Gb3"));
    EXPECT_THROW(synth::Note("H2"), std::invalid_argument);
}

TEST(SynthTest, APluckedStringIsInTune) {
    // Forty periods of this note are 3264.3 samples; a string cut to whole samples would be several samples off.
    const Samples string = synth::Pluck(392.12f, 1, 0.3f);
    const auto likeness = [&](int lag) {
        // Multiplies a stretch of the string with one that lies lag samples later. The sum is
        // largest when the two swing together, which is when the lag is a whole number of periods.
        return std::inner_product(string.begin() + 4000, string.begin() + 8000, string.begin() + 4000 + lag, 0.f);
    };
    // The 70 lags tried are fewer than the 81.6 samples of one period, so only one peak lies among
    // them. Measuring over forty periods makes a small error visible: a period cut to 81 samples
    // would put the peak at 3240.
    int best = 3230;
    for (int lag = best; lag < 3300; ++lag) best = likeness(lag) > likeness(best) ? lag : best;
    EXPECT_NEAR(best, 3264, 1);
}

}  // namespace
}  // namespace engine
