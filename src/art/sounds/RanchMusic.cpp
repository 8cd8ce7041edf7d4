/*
 * Composes the looping ranch piece from tables of notes and synthesises it in parts of eight bars.
 * RanchMusic hands MakePiece the measures of the piece and Compose as a callback; Compose walks
 * the arrangement bar by bar, and Play lays a backing and a lead melody into the Track. Positions
 * travel as beats counted from the start of the piece and become seconds in TimeOf, which also
 * adds the swing. The constants lean on one another: ring time and echo reach have to cover what
 * the tables and instruments produce.
 */
#include <array>
#include <cmath>
#include <span>

#include "art/sounds/SoundClips.h"
#include "engine/audio/Synth.h"

namespace art::sounds {
namespace {

using namespace engine;
using namespace engine::synth;

// Seconds in a beat at 100 beats a minute: 0.6, so a bar of four takes 2.4 s.
constexpr float kBeat = 60.f / 100;
constexpr float kSwing = 0.14f;  ///< How late the second half of a beat comes, in beats.
/// Brings the loudest moment of the whole piece to 0.8.
constexpr float kGain = 0.54f;

// The bass plays the root on the first beat and the fifth on the third. The strings run from low
// to high, which is the order Strum and Pick sound them in.
struct Chord {
    const char* root;
    const char* fifth;
    std::array<const char*, 4> strings;
};
constexpr Chord kG{"G2", "D3", {"G3", "B3", "D4", "G4"}};
constexpr Chord kC{"C3", "G2", {"G3", "C4", "E4", "G4"}};
constexpr Chord kD{"D3", "A2", {"A3", "C4", "D4", "F#4"}};
constexpr Chord kEm{"E3", "B2", {"G3", "B3", "E4", "G4"}};
constexpr Chord kA{"A2", "E3", {"A3", "C#4", "E4", "G4"}};
constexpr Chord kAm{"A2", "E3", {"A3", "C4", "E4", "A4"}};

/// A note that lasts so many beats; without a name, a rest.
struct Step {
    const char* note = nullptr;
    float beats = 0;
};
// The steps follow one another from the start of the bar and must add up to four beats at most,
// since the next bar begins four beats on whatever they hold. A shorter sum leaves silence: a lone
// D5 of 3 rests for the last beat, and unfilled steps have neither note nor length.
struct Bar {
    Chord chord;
    std::array<Step, 5> melody;
};

/// The tune that the ranch is known by.
constexpr Bar kHomeTune[] = {
    {kG, {{{"D5", 1.5f}, {"E5", 0.5f}, {"G5", 1}, {"A5", 1}}}},
    {kG, {{{"B5", 2.5f}, {"A5", 0.5f}, {"G5", 1}}}},
    {kC, {{{"E5", 1.5f}, {"G5", 0.5f}, {"A5", 1}, {"E5", 1}}}},
    {kG, {{{"D5", 3}}}},
    {kG, {{{"D5", 1.5f}, {"E5", 0.5f}, {"G5", 1}, {"B5", 1}}}},
    {kEm, {{{"D6", 1.5f}, {"B5", 0.5f}, {"G5", 2}}}},
    {kA, {{{"A5", 1}, {"B5", 0.5f}, {"A5", 0.5f}, {"G5", 1}, {"E5", 1}}}},
    {kD, {{{"A5", 3}}}},
    {kC, {{{"C6", 1.5f}, {"B5", 0.5f}, {"A5", 1}, {"G5", 1}}}},
    {kC, {{{"E5", 2}, {nullptr, 1}, {"G5", 0.5f}, {"A5", 0.5f}}}},
    {kG, {{{"B5", 1.5f}, {"A5", 0.5f}, {"G5", 1}, {"D5", 1}}}},
    {kEm, {{{"E5", 3}}}},
    {kG, {{{"D5", 1}, {"G5", 1}, {"B5", 1.5f}, {"G5", 0.5f}}}},
    {kD, {{{"A5", 1.5f}, {"B5", 0.5f}, {"A5", 1}, {"F#5", 1}}}},
    {kG, {{{"G5", 3.5f}}}},
    {kD, {}},
};

/// The answer to it, which starts away from home and climbs higher.
constexpr Bar kHillTune[] = {
    {kC, {{{"E5", 1}, {"G5", 1}, {"C6", 1.5f}, {"B5", 0.5f}}}},
    {kG, {{{"D6", 2}, {"B5", 1}, {"G5", 1}}}},
    {kAm, {{{"C6", 1.5f}, {"B5", 0.5f}, {"A5", 1}, {"E5", 1}}}},
    {kD, {{{"F#5", 3}}}},
    {kC, {{{"E5", 1}, {"G5", 1}, {"C6", 1}, {"E6", 1}}}},
    {kG, {{{"D6", 1.5f}, {"C6", 0.5f}, {"B5", 1}, {"G5", 1}}}},
    {kAm, {{{"A5", 1}, {"C6", 1}, {"B5", 1}, {"A5", 1}}}},
    {kD, {{{"A5", 2}, {"F#5", 1}, {"D5", 1}}}},
    {kEm, {{{"E5", 1.5f}, {"F#5", 0.5f}, {"G5", 1}, {"B5", 1}}}},
    {kC, {{{"C6", 2}, {"B5", 1}, {"A5", 1}}}},
    {kG, {{{"B5", 1}, {"A5", 0.5f}, {"G5", 0.5f}, {"D5", 1}, {"G5", 1}}}},
    {kD, {{{"A5", 3}}}},
    {kC, {{{"G5", 1}, {"A5", 1}, {"C6", 1.5f}, {"A5", 0.5f}}}},
    {kG, {{{"B5", 1.5f}, {"A5", 0.5f}, {"G5", 1}, {"E5", 1}}}},
    {kG, {{{"G5", 3}}}},
    {kD, {{{"F#5", 1}, {"A5", 1}, {"D6", 1.5f}, {"C6", 0.5f}}}},
};

/// A quiet stretch in the minor, low and slow, for the evening.
constexpr Bar kEveningTune[] = {
    {kEm, {{{"B4", 2}, {"E5", 2}}}},
    {kC, {{{"G5", 3}, {"E5", 1}}}},
    {kG, {{{"D5", 2}, {"B4", 2}}}},
    {kD, {{{"A4", 4}}}},
    {kEm, {{{"B4", 1}, {"E5", 1}, {"G5", 2}}}},
    {kC, {{{"A5", 2}, {"G5", 1}, {"E5", 1}}}},
    {kAm, {{{"E5", 2}, {"C5", 1}, {"A4", 1}}}},
    {kD, {{{"D5", 2}, {"F#5", 1}, {"A5", 1}}}},
};

// Play uses the value as an index into its table of instruments, so the two must stay in the same
// order.
enum class Lead { Guitar, Whistle, Fiddle };
/// The full band strums on the off-beats over bass and hoofbeats; the soft one only picks the chord's strings.
enum class Band { Full, Soft };

// The span points at one of the tables above, so a tune can return under another lead without a
// copy.
struct Section {
    std::span<const Bar> tune;
    Lead lead;
    Band band;
};

/// Four and a half minutes before it comes round again; every tune is heard with more than one lead.
constexpr Section kArrangement[] = {
    {kHomeTune, Lead::Guitar, Band::Full},    {kHomeTune, Lead::Whistle, Band::Full},
    {kHillTune, Lead::Whistle, Band::Full},   {kEveningTune, Lead::Guitar, Band::Soft},
    {kHomeTune, Lead::Fiddle, Band::Full},    {kHillTune, Lead::Guitar, Band::Full},
    {kEveningTune, Lead::Fiddle, Band::Soft}, {kHillTune, Lead::Fiddle, Band::Full},
};

constexpr int kBarsInAPart = 8;
/// Longer than any note rings after its bar.
constexpr float kLongestRing = 3;

// The sections hold 3 * 16 + 3 * 16 + 2 * 8 = 112 bars, which gives 14 parts.
constexpr int BarCount() {
    int bars = 0;
    for (const Section& section : kArrangement) bars += int(section.tune.size());
    return bars;
}
// RanchMusic divides these as integers, so a remainder would be dropped: 113 bars would still give
// 14 parts, and the last bar would lie past the end.
static_assert(BarCount() % kBarsInAPart == 0, "The parts of the music hold whole bars.");

// Whole beats keep strict time, and a beat with a fraction is pushed back by the swing: 2 becomes
// 1.2 s, but 1.5 becomes (1.5 + 0.14) * 0.6 = 0.984 s instead of 0.9. The exact comparison works
// because positions are sums of halves, which a float holds without error at this size.
float TimeOf(float beat) {
    return (beat == std::floor(beat) ? beat : beat + kSwing) * kBeat;
}

void Guitar(Track& track, float beat, const char* note, float beats) {
    track.Add(TimeOf(beat), Pluck(Note(note) / 2, beats * kBeat + 0.5f, 0.55f), 0.85f);
}

void Whistle(Track& track, float beat, const char* note, float beats) {
    // The length is the gap between two swung times, not beats * kBeat, so that the note ends
    // where the next begins: half a beat from 1.5 lasts 1.2 - 0.984 = 0.216 s, not 0.3.
    const Samples tone = Tone({.hertz = Note(note),
                               .seconds = TimeOf(beat + beats) - TimeOf(beat),
                               .envelope = {.attack = 0.05f, .decay = 2.5f, .release = 0.1f},
                               .partials = {{1, 1}, {2, 0.04f}},
                               .slideFrom = 0.96f,
                               .slide = 0.035f,
                               .vibrato = 0.008f});
    track.Add(TimeOf(beat), tone, 0.24f);
}

/// Bowed: slower to speak than the whistle, richer, and with a wider vibrato.
void Fiddle(Track& track, float beat, const char* note, float beats) {
    // The extra 0.05 s laps over the next note, so the line does not break between them.
    const Samples tone = Tone({.hertz = Note(note),
                               .seconds = TimeOf(beat + beats) - TimeOf(beat) + 0.05f,
                               .envelope = {.attack = 0.07f, .decay = 3, .release = 0.12f},
                               .partials = {{1, 1}, {2, 0.45f}, {3, 0.28f}, {4, 0.14f}, {5, 0.07f}},
                               .slideFrom = 0.985f,
                               .slide = 0.03f,
                               .vibrato = 0.011f});
    track.Add(TimeOf(beat), tone, 0.13f);
}

// At 1.6 beats, or 0.96 s, a note is over before the next bass note two beats later.
Samples Bass(const char* note) {
    return Tone({.hertz = Note(note),
                 .seconds = 1.6f * kBeat,
                 .envelope = {.attack = 0.008f, .decay = 0.3f, .release = 0.1f},
                 .partials = {{1, 1}, {2, 0.5f}, {3, 0.18f}}});
}

// The second partial is no whole multiple of the first, which makes a knock rather than a clear
// pitch.
Samples Hoof(float hertz) {
    return Tone({.hertz = hertz,
                 .seconds = 0.08f,
                 .envelope = {.attack = 0.001f, .decay = 0.012f},
                 .partials = {{1, 1}, {1.58f, 0.4f}}});
}

void Strum(Track& track, float start, const Chord& chord) {
    constexpr float kStrumGap = 0.013f;
    track.Add(TimeOf(start), Bass(chord.root), 0.42f);
    track.Add(TimeOf(start + 2), Bass(chord.fifth), 0.36f);
    for (std::size_t i = 0; i < chord.strings.size(); ++i) {
        const Samples string = Pluck(Note(chord.strings[i]), 1.1f * kBeat, 0.25f);
        // The stagger is in seconds and is added after TimeOf; inside, it would make the beat
        // fractional and bring in the swing. The fourth string comes 3 * 0.013 = 0.039 s after the
        // first.
        for (const float beat : {1.f, 3.f}) track.Add(TimeOf(start + beat) + float(i) * kStrumGap, string, 0.2f);
    }
    for (const float beat : {0.f, 1.f, 2.f, 3.f}) {
        track.Add(TimeOf(start + beat), Hoof(640), 0.08f);
        track.Add(TimeOf(start + beat + 0.5f), Hoof(860), 0.055f);
    }
}

void Pick(Track& track, float start, const Chord& chord) {
    track.Add(TimeOf(start), Bass(chord.root), 0.36f);
    track.Add(TimeOf(start + 2), Bass(chord.fifth), 0.28f);
    // One entry for each string of a Chord, read with the same index, so the sizes must match.
    // TimeOf swings the halves: 1.5 and 2.5 sound at 1.64 and 2.64.
    constexpr std::array kBeats{1.f, 1.5f, 2.5f, 3.f};
    for (std::size_t i = 0; i < chord.strings.size(); ++i) {
        track.Add(TimeOf(start + kBeats[i]), Pluck(Note(chord.strings[i]), 1.5f * kBeat, 0.2f), 0.17f);
    }
}

void Play(Track& track, float start, const Bar& bar, const Section& section) {
    if (section.band == Band::Full) {
        Strum(track, start, bar.chord);
    } else {
        Pick(track, start, bar.chord);
    }
    static constexpr std::array kLeads{Guitar, Whistle, Fiddle};
    const auto lead = kLeads[std::size_t(section.lead)];
    float beat = start;
    for (const Step& step : bar.melody) {
        // A rest plays nothing but still moves the beat on: E5 for 2 and a rest of 1 put the next
        // note on beat 3.
        if (step.note) lead(track, beat, step.note, step.beats);
        beat += step.beats;
    }
}

/// Each part is made on its own, so only the bars that sound in it are played.
void Compose(Track& track) {
    float start = 0;
    for (const Section& section : kArrangement) {
        for (const Bar& bar : section.tune) {
            // The window is the bar's 2.4 s plus 3 s of ringing, so a bar that began before this
            // part is still played while its notes may sound in it.
            if (track.Hears(TimeOf(start), 4 * kBeat + kLongestRing)) Play(track, start, bar, section);
            // Moves on for skipped bars too, or the later ones would come early.
            start += 4;
        }
    }
    // The two delays add up to 0.294 s, within the 0.5 s that RanchMusic declares as echoReach.
    track.Echo(0.083f, 0.16f);
    track.Echo(0.211f, 0.12f);
}

}  // namespace

// The static makes the clip on the first call and hands the same one back afterwards. Its 14 parts
// of 19.2 s come to 268.8 s.
AudioClipRef RanchMusic() {
    static const AudioClipRef clip = MakePiece({.name = "RanchMusic",
                                                .partSeconds = 4 * kBarsInAPart * kBeat,
                                                .parts = BarCount() / kBarsInAPart,
                                                .echoReach = 0.5f,
                                                .gain = kGain,
                                                .loop = true},
                                               Compose);
    return clip;
}

}  // namespace art::sounds
