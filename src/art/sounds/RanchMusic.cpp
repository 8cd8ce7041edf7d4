#include <array>
#include <cmath>
#include <iterator>

#include "art/sounds/SoundClips.h"
#include "engine/audio/Synth.h"

namespace art::sounds {
namespace {

using namespace engine;
using namespace engine::synth;

constexpr float kBeat = 60.f / 100;
constexpr float kSwing = 0.14f;  ///< How late the second half of a beat comes, in beats.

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

/// A note that lasts so many beats; without a name, a rest.
struct Step {
    const char* note = nullptr;
    float beats = 0;
};
struct Bar {
    Chord chord;
    std::array<Step, 5> melody;
};

constexpr Bar kTune[] = {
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
constexpr float kTuneBeats = 4 * std::size(kTune);

float TimeOf(float beat) {
    return (beat == std::floor(beat) ? beat : beat + kSwing) * kBeat;
}

void Guitar(Track& track, float beat, const char* note, float beats) {
    track.Add(TimeOf(beat), Pluck(Note(note) / 2, beats * kBeat + 0.5f, 0.55f), 0.85f);
}

void Whistle(Track& track, float beat, const char* note, float beats) {
    const Samples tone = Tone({.hertz = Note(note),
                               .seconds = TimeOf(beat + beats) - TimeOf(beat),
                               .envelope = {.attack = 0.05f, .decay = 2.5f, .release = 0.1f},
                               .partials = {{1, 1}, {2, 0.04f}},
                               .slideFrom = 0.96f,
                               .slide = 0.035f,
                               .vibrato = 0.008f});
    track.Add(TimeOf(beat), tone, 0.24f);
}

Samples Bass(const char* note) {
    return Tone({.hertz = Note(note),
                 .seconds = 1.6f * kBeat,
                 .envelope = {.attack = 0.008f, .decay = 0.3f, .release = 0.1f},
                 .partials = {{1, 1}, {2, 0.5f}, {3, 0.18f}}});
}

Samples Hoof(float hertz) {
    return Tone({.hertz = hertz,
                 .seconds = 0.08f,
                 .envelope = {.attack = 0.001f, .decay = 0.012f},
                 .partials = {{1, 1}, {1.58f, 0.4f}}});
}

void Accompany(Track& track, float start, const Chord& chord) {
    constexpr float kStrumGap = 0.013f;
    track.Add(TimeOf(start), Bass(chord.root), 0.42f);
    track.Add(TimeOf(start + 2), Bass(chord.fifth), 0.36f);
    for (std::size_t i = 0; i < chord.strings.size(); ++i) {
        const Samples string = Pluck(Note(chord.strings[i]), 1.1f * kBeat, 0.25f);
        for (const float beat : {1.f, 3.f}) track.Add(TimeOf(start + beat) + float(i) * kStrumGap, string, 0.2f);
    }
    for (const float beat : {0.f, 1.f, 2.f, 3.f}) {
        track.Add(TimeOf(start + beat), Hoof(640), 0.08f);
        track.Add(TimeOf(start + beat + 0.5f), Hoof(860), 0.055f);
    }
}

void Verse(Track& track, float start, void (*lead)(Track&, float, const char*, float)) {
    for (const Bar& bar : kTune) {
        Accompany(track, start, bar.chord);
        float beat = start;
        for (const Step& step : bar.melody) {
            if (step.note) lead(track, beat, step.note, step.beats);
            beat += step.beats;
        }
        start += 4;
    }
}

}  // namespace

AudioClipRef RanchMusic() {
    static const AudioClipRef clip =
        MakeClip({.name = "RanchMusic", .seconds = 2 * kTuneBeats * kBeat, .loop = true}, [](Track& track) {
            Verse(track, 0, Guitar);
            Verse(track, kTuneBeats, Whistle);
            track.Echo(0.083f, 0.16f);
            track.Echo(0.211f, 0.12f);
        });
    return clip;
}

}  // namespace art::sounds
