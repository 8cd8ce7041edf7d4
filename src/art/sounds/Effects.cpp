/*
 * Synthesises the game's sound effects in code, out of tones, filtered noise and plucked strings
 * laid on a track at given times and gains. Each public function keeps its clip in a static of its
 * own: the first call renders it and later calls hand out the same one. The melodic clips share
 * the `Marimba` and `Bell` voices through `Arpeggio`, and most of the animals share `Call`,
 * further down. `AllClips` gathers the lot, so a new sound has to be entered there too.
 */
#include <algorithm>
#include <initializer_list>

#include "art/sounds/SoundClips.h"
#include "engine/audio/Synth.h"

namespace art::sounds {
namespace {

using namespace engine;
using namespace engine::synth;

// Each partial is a multiple of the pitch and its strength. The one overtone, at four times the
// pitch, is two octaves up, so it stays in tune with the note.
Samples Marimba(float hertz) {
    return Tone({.hertz = hertz, .seconds = 0.45f, .envelope = {.decay = 0.12f}, .partials = {{1, 1}, {4, 0.12f}}});
}

// Overtones at 2.76 and 5.4 are no whole multiples of the pitch, which makes the ear hear metal.
// They climb high: for B6, about 1976 Hz, the top one lies near 10,700 Hz.
Samples Bell(float hertz) {
    return Tone({.hertz = hertz,
                 .seconds = 0.7f,
                 .envelope = {.attack = 0.002f, .decay = 0.16f},
                 .partials = {{1, 1}, {2, 0.25f}, {2.76f, 0.14f}, {5.4f, 0.04f}}});
}

// Starts at 0 and puts one note every `step` seconds, all at the default gain. The voices ring far
// longer than the steps used here, so the notes overlap. `voice` is a plain function pointer: a
// lambda passed for it can't capture anything. No end time comes back, so callers that add a sound
// to the run work out its time themselves.
void Arpeggio(Track& track, Samples (*voice)(float), std::initializer_list<const char*> notes, float step) {
    float at = 0;
    for (const char* note : notes) {
        track.Add(at, voice(Note(note)));
        at += step;
    }
}

}  // namespace

AudioClipRef Drop() {
    // The static is filled on the first call only, and the language makes that hold even when
    // threads race to it. The same pattern serves every clip below.
    static const AudioClipRef clip = MakeClip({.name = "Drop", .seconds = 0.14f, .peak = 0.6f}, [](Track& track) {
        // slideFrom is a factor on the pitch: at 1.9 the note starts near 558 Hz and drops to D4,
        // about 294 Hz, which gives the knock of something set down.
        track.Add(0, Tone({.hertz = Note("D4"),
                           .seconds = 0.14f,
                           .envelope = {.attack = 0.002f, .decay = 0.035f},
                           .partials = {{1, 1}, {2, 0.35f}},
                           .slideFrom = 1.9f,
                           .slide = 0.014f}));
        track.Add(0, Noise(0.03f, 600, 2500, {.attack = 0.001f, .decay = 0.006f}), 0.7f);
    });
    return clip;
}

AudioClipRef Take() {
    static const AudioClipRef clip = MakeClip({.name = "Take", .seconds = 0.12f, .peak = 0.5f}, [](Track& track) {
        // The opposite of `Drop`: a factor below 1 makes the note leap up, from about 264 Hz to D5
        // at 587 Hz.
        track.Add(0, Tone({.hertz = Note("D5"),
                           .seconds = 0.12f,
                           .envelope = {.decay = 0.03f},
                           .partials = {{1, 1}, {2, 0.15f}},
                           .slideFrom = 0.45f,
                           .slide = 0.018f}));
    });
    return clip;
}

AudioClipRef Buy() {
    static const AudioClipRef clip = MakeClip({.name = "Buy", .seconds = 0.95f, .peak = 0.7f}, [](Track& track) {
        Arpeggio(track, Marimba, {"G4", "B4", "D5", "G5"}, 0.07f);
        // 0.21 is three steps of 0.07, so the bell strikes together with the last marimba note, an
        // octave above it. Change the step and this time must change too.
        track.Add(0.21f, Bell(Note("G6")), 0.25f);
        // Comes after the last Add, as in every clip here that has an echo.
        track.Echo(0.13f, 0.2f);
    });
    return clip;
}

AudioClipRef Money() {
    static const AudioClipRef clip = MakeClip({.name = "Money", .seconds = 0.85f, .peak = 0.55f}, [](Track& track) {
        // A burst of high noise under the first bell gives the jingle its clink; it's over before
        // the second note has got far.
        track.Add(0, Noise(0.09f, 3000, 9000, {.decay = 0.025f}), 1.2f);
        Arpeggio(track, Bell, {"D6", "G6"}, 0.08f);
        track.Echo(0.11f, 0.25f);
    });
    return clip;
}

AudioClipRef Gold() {
    static const AudioClipRef clip = MakeClip({.name = "Gold", .seconds = 1.4f, .peak = 0.55f}, [](Track& track) {
        // The seventh note starts at 0.45 and its bell rings for 0.7, until 1.15. With the echo's
        // 0.19 that makes 1.34, just inside the clip's 1.4 seconds.
        Arpeggio(track, Bell, {"G5", "A5", "B5", "D6", "E6", "G6", "B6"}, 0.075f);
        track.Echo(0.19f, 0.35f);
    });
    return clip;
}

AudioClipRef Birth() {
    static const AudioClipRef clip = MakeClip({.name = "Birth", .seconds = 1.1f, .peak = 0.5f}, [](Track& track) {
        Arpeggio(track, Marimba, {"B4", "D5", "B4", "G5"}, 0.14f);
        // The last note ends at 0.42 + 0.45 = 0.87, so the echo 0.21 later still fits into 1.1
        // seconds.
        track.Echo(0.21f, 0.25f);
    });
    return clip;
}

AudioClipRef TrainChuff() {
    static const AudioClipRef clip = MakeClip({.name = "TrainChuff", .seconds = 0.8f, .peak = 0.45f}, [](Track& track) {
        const Envelope puff{.attack = 0.01f, .decay = 0.07f};
        // Each puff lasts 0.17 of its 0.2 seconds, which leaves a short breath between them. The
        // first is louder, so four puffs are heard as one turn with a beat to it.
        for (int i = 0; i < 4; ++i) track.Add(0.2f * float(i), Noise(0.17f, 250, 2200, puff), i == 0 ? 1 : 0.6f);
    });
    return clip;
}

AudioClipRef TrainWhistle() {
    static const AudioClipRef clip =
        MakeClip({.name = "TrainWhistle", .seconds = 1.7f, .peak = 0.45f}, [](Track& track) {
            // One blast at the given time: a chord of four notes and a hiss of steam. All share
            // one envelope, so that they swell and stop together; with no decay given, only the
            // attack and release shape it.
            const auto blow = [&](float at, float seconds) {
                const Envelope breath{.attack = 0.06f, .release = 0.12f};
                for (const char* note : {"E4", "G4", "B4", "D5"}) {
                    track.Add(at, Tone({.hertz = Note(note),
                                        .seconds = seconds,
                                        .envelope = breath,
                                        .partials = {{1, 1}, {3, 0.2f}},
                                        .slideFrom = 0.92f}));
                }
                track.Add(at, Noise(seconds, 1200, 4000, breath), 1.2f);
            };
            // A short blast and a long one, with a rest of 0.1 seconds between them. The second
            // ends at 1.37, which leaves room for the echo before 1.7.
            blow(0, 0.32f);
            blow(0.42f, 0.95f);
            track.Echo(0.26f, 0.25f);
        });
    return clip;
}

AudioClipRef Click() {
    static const AudioClipRef clip = MakeClip({.name = "Click", .seconds = 0.07f, .peak = 0.4f}, [](Track& track) {
        track.Add(0, Tone({.hertz = Note("G5"),
                           .seconds = 0.07f,
                           .envelope = {.attack = 0.001f, .decay = 0.012f},
                           .partials = {{1, 1}, {2.76f, 0.25f}}}));
        // The tick of contact, far shorter than the tone, sharpens its start without being heard
        // as a noise of its own.
        track.Add(0, Noise(0.012f, 2000, 6000, {.attack = 0.001f, .decay = 0.003f}), 0.4f);
    });
    return clip;
}

AudioClipRef Popup() {
    static const AudioClipRef clip = MakeClip({.name = "Popup", .seconds = 0.3f, .peak = 0.4f}, [](Track& track) {
        // Each bloop glides up into its note from 0.7 of its pitch, and the second note is a
        // fourth above the first, so the whole rises twice over.
        const auto bloop = [](const char* note) {
            return Tone({.hertz = Note(note),
                         .seconds = 0.2f,
                         .envelope = {.attack = 0.004f, .decay = 0.05f},
                         .partials = {{1, 1}, {2, 0.12f}},
                         .slideFrom = 0.7f,
                         .slide = 0.025f});
        };
        track.Add(0, bloop("D5"));
        track.Add(0.07f, bloop("G5"), 0.8f);
        track.Add(0, Noise(0.12f, 800, 3000, {.attack = 0.04f, .decay = 0.03f}), 0.15f);
    });
    return clip;
}

AudioClipRef LevelUp() {
    static const AudioClipRef clip = MakeClip({.name = "LevelUp", .seconds = 1.7f, .peak = 0.7f}, [](Track& track) {
        Arpeggio(track, Marimba, {"G4", "B4", "D5", "G5", "B5"}, 0.075f);
        // Five notes at steps of 0.075 end with one at 0.3, so the chord comes in about where a
        // sixth would, at 0.375.
        for (const char* note : {"G5", "B5", "D6"}) track.Add(0.38f, Bell(Note(note)), 0.35f);
        // A shimmer of very high noise, kept faint, starts with the chord.
        track.Add(0.38f, Noise(0.5f, 5000, 12000, {.attack = 0.01f, .decay = 0.15f}), 0.12f);
        track.Echo(0.16f, 0.25f);
    });
    return clip;
}

AudioClipRef Quest() {
    static const AudioClipRef clip = MakeClip({.name = "Quest", .seconds = 0.9f, .peak = 0.6f}, [](Track& track) {
        Arpeggio(track, Marimba, {"D5", "G5"}, 0.09f);
        // On the third beat of the run above: two steps of 0.09 after the start.
        track.Add(0.18f, Bell(Note("B5")), 0.5f);
        track.Echo(0.13f, 0.2f);
    });
    return clip;
}

AudioClipRef Sale() {
    static const AudioClipRef clip = MakeClip({.name = "Sale", .seconds = 0.5f, .peak = 0.3f}, [](Track& track) {
        track.Add(0, Noise(0.05f, 4000, 10000, {.decay = 0.012f}), 0.8f);
        track.Add(0.02f, Bell(Note("B6")), 0.6f);
    });
    return clip;
}

AudioClipRef Swish() {
    static const AudioClipRef clip = MakeClip({.name = "Swish", .seconds = 0.3f, .peak = 0.35f}, [](Track& track) {
        // Three bands one after the other, so that the rush of air rises past the ear.
        const float bands[][2] = {{250, 700}, {500, 1500}, {900, 2800}};
        for (int i = 0; i < 3; ++i) {
            // The bands start 0.04 apart with gains of 1, 0.8 and 0.6. The slow attack blends them
            // into one sweep, and the last ends at 0.28, inside the clip.
            track.Add(0.04f * float(i), Noise(0.2f, bands[i][0], bands[i][1], {.attack = 0.08f, .decay = 0.05f}),
                      1 - 0.2f * float(i));
        }
    });
    return clip;
}

AudioClipRef Catch() {
    static const AudioClipRef clip = MakeClip({.name = "Catch", .seconds = 0.4f, .peak = 0.5f}, [](Track& track) {
        // The deep pluck is the rope pulling tight; the short rising note just after it answers
        // like `Take`.
        track.Add(0, Pluck(Note("G2"), 0.4f, 0.7f));
        track.Add(0, Noise(0.03f, 400, 2500, {.attack = 0.001f, .decay = 0.008f}), 0.8f);
        track.Add(0.05f,
                  Tone({.hertz = Note("D5"),
                        .seconds = 0.12f,
                        .envelope = {.decay = 0.03f},
                        .partials = {{1, 1}, {2, 0.15f}},
                        .slideFrom = 0.6f,
                        .slide = 0.015f}),
                  0.5f);
    });
    return clip;
}

AudioClipRef Jail() {
    static const AudioClipRef clip = MakeClip({.name = "Jail", .seconds = 0.9f, .peak = 0.55f}, [](Track& track) {
        // Iron bars: a low bell whose overtones are out of tune, then the click of the lock.
        track.Add(0, Tone({.hertz = Note("D3"),
                           .seconds = 0.9f,
                           .envelope = {.attack = 0.002f, .decay = 0.18f},
                           .partials = {{1, 1}, {2.41f, 0.6f}, {3.93f, 0.4f}, {5.62f, 0.25f}, {7.3f, 0.12f}}}));
        track.Add(0, Noise(0.05f, 1500, 7000, {.attack = 0.001f, .decay = 0.01f}), 0.6f);
        // The lock waits until 0.28, when the bars have lost their first loudness, or the quiet
        // click would be drowned.
        track.Add(0.28f,
                  Tone({.hertz = 1900,
                        .seconds = 0.05f,
                        .envelope = {.attack = 0.001f, .decay = 0.008f},
                        .partials = {{1, 1}, {1.7f, 0.5f}}}),
                  0.5f);
    });
    return clip;
}

AudioClipRef Dig() {
    static const AudioClipRef clip = MakeClip({.name = "Dig", .seconds = 0.22f, .peak = 0.45f}, [](Track& track) {
        track.Add(0, Noise(0.2f, 120, 1400, {.attack = 0.003f, .decay = 0.045f}));
        // A thud under the earth's rustle: it falls from 95 times 1.6, or 152 Hz, to 95 Hz in a
        // moment.
        track.Add(0,
                  Tone({.hertz = 95,
                        .seconds = 0.16f,
                        .envelope = {.attack = 0.002f, .decay = 0.035f},
                        .partials = {{1, 1}, {2.3f, 0.3f}},
                        .slideFrom = 1.6f,
                        .slide = 0.02f}),
                  0.7f);
    });
    return clip;
}

AudioClipRef PickaxeHit() {
    static const AudioClipRef clip = MakeClip({.name = "PickaxeHit", .seconds = 0.3f, .peak = 0.5f}, [](Track& track) {
        // Steel on rock: a bright ring that dies at once over a short crack of grit.
        track.Add(0, Noise(0.08f, 1500, 6500, {.attack = 0.001f, .decay = 0.02f}), 0.7f);
        track.Add(0,
                  Tone({.hertz = 1320,
                        .seconds = 0.26f,
                        .envelope = {.attack = 0.001f, .decay = 0.06f},
                        .partials = {{1, 1}, {2.76f, 0.45f}, {5.4f, 0.2f}}}),
                  0.45f);
        // Set 4 milliseconds late, so the steel is heard first and the rock just behind it.
        track.Add(0.004f, Noise(0.14f, 150, 900, {.attack = 0.002f, .decay = 0.05f}), 0.5f);
    });
    return clip;
}

AudioClipRef RockBreak() {
    static const AudioClipRef clip = MakeClip({.name = "RockBreak", .seconds = 0.75f, .peak = 0.55f}, [](Track& track) {
        // A lump cracks off, thumps down and its grit trickles after it.
        track.Add(0, Noise(0.06f, 900, 5000, {.attack = 0.001f, .decay = 0.015f}), 0.8f);
        // The thump starts near 105 Hz and sinks to 70. It shares its start at 0.05 with the dull
        // noise below, so the two make one blow.
        track.Add(0.05f, Tone({.hertz = 70,
                               .seconds = 0.3f,
                               .envelope = {.attack = 0.003f, .decay = 0.07f},
                               .partials = {{1, 1}, {1.9f, 0.5f}, {3.1f, 0.2f}},
                               .slideFrom = 1.5f,
                               .slide = 0.03f}));
        track.Add(0.05f, Noise(0.3f, 100, 900, {.attack = 0.003f, .decay = 0.08f}), 0.9f);
        for (int i = 0; i < 5; ++i) {
            // Five grains from 0.2 to 0.5, their gains falling from 0.35 to 0.15 in even steps.
            track.Add(0.2f + 0.075f * float(i), Noise(0.05f, 1800, 6000, {.attack = 0.001f, .decay = 0.012f}),
                      0.35f - 0.05f * float(i));
        }
    });
    return clip;
}

AudioClipRef CartRolling() {
    static const AudioClipRef clip =
        MakeClip({.name = "CartRolling", .seconds = 0.8f, .peak = 0.4f, .loop = true}, [](Track& track) {
            // Iron wheels over the joints of the rails, two and two, on a low rumble of the load.
            const auto joint = [](float hertz) {
                return Tone({.hertz = hertz,
                             .seconds = 0.12f,
                             .envelope = {.attack = 0.001f, .decay = 0.025f},
                             .partials = {{1, 1}, {2.41f, 0.5f}, {3.93f, 0.25f}}});
            };
            // Pairs 0.4 apart in a loop of 0.8 keep the beat even across the seam: from 0.4 to the
            // next round's 0 is 0.4 again. The zero is written 0.f because a braced list in a loop
            // needs a single type.
            for (const float at : {0.f, 0.4f}) {
                track.Add(at, joint(620), 0.7f);
                track.Add(at, Noise(0.03f, 1500, 5000, {.attack = 0.001f, .decay = 0.008f}), 0.4f);
                track.Add(at + 0.11f, joint(560), 0.55f);
            }
            for (int i = 0; i < 4; ++i) {
                // Swells of 0.4 seconds start every 0.2, so one fades out while the next comes in,
                // and the rumble has no beat of its own. The last starts at 0.6 and reaches past
                // the loop's end.
                track.Add(0.2f * float(i), Noise(0.4f, 60, 400, {.attack = 0.1f, .release = 0.1f}), 0.9f);
            }
        });
    return clip;
}

AudioClipRef RailLaid() {
    static const AudioClipRef clip = MakeClip({.name = "RailLaid", .seconds = 0.6f, .peak = 0.5f}, [](Track& track) {
        // An iron rail set down on its sleepers, and a spike knocked in.
        track.Add(0, Tone({.hertz = Note("A3"),
                           .seconds = 0.55f,
                           .envelope = {.attack = 0.002f, .decay = 0.1f},
                           .partials = {{1, 1}, {2.76f, 0.5f}, {5.4f, 0.3f}, {8.9f, 0.12f}}}));
        track.Add(0, Noise(0.05f, 300, 2000, {.attack = 0.001f, .decay = 0.015f}), 0.7f);
        // The spike is a separate blow, thin and short, while the rail is still ringing.
        track.Add(0.22f,
                  Tone({.hertz = 1500,
                        .seconds = 0.08f,
                        .envelope = {.attack = 0.001f, .decay = 0.015f},
                        .partials = {{1, 1}, {1.6f, 0.4f}}}),
                  0.45f);
    });
    return clip;
}

AudioClipRef TorchLit() {
    static const AudioClipRef clip = MakeClip({.name = "TorchLit", .seconds = 0.9f, .peak = 0.45f}, [](Track& track) {
        // The pitch catches with a soft rush, and the flames crackle as they settle.
        track.Add(0, Noise(0.45f, 200, 1800, {.attack = 0.06f, .decay = 0.14f}));
        track.Add(0.02f, Noise(0.3f, 1500, 4500, {.attack = 0.05f, .decay = 0.08f}), 0.4f);
        // Uneven gaps, set by hand, keep the crackle from ticking like a clock.
        const float crackles[] = {0.18f, 0.27f, 0.33f, 0.46f, 0.58f, 0.67f};
        for (const float at : crackles) {
            track.Add(at, Noise(0.015f, 2500, 8000, {.attack = 0.001f, .decay = 0.004f}), 0.5f);
        }
    });
    return clip;
}

AudioClipRef Brush() {
    static const AudioClipRef clip = MakeClip({.name = "Brush", .seconds = 0.3f, .peak = 0.3f}, [](Track& track) {
        // A soft scrub that brightens as the stroke goes and a duller one under it, for the wet paint.
        track.Add(0, Noise(0.26f, 1800, 5200, {.attack = 0.05f, .decay = 0.14f}), 0.8f);
        // Both strokes end within 0.02 seconds of each other, at 0.26 and 0.24, so they pass for
        // one.
        track.Add(0.02f, Noise(0.22f, 350, 1100, {.attack = 0.05f, .decay = 0.08f}), 0.45f);
    });
    return clip;
}

AudioClipRef Hooves() {
    static const AudioClipRef clip = MakeClip({.name = "Hooves", .seconds = 0.6f, .peak = 0.55f}, [](Track& track) {
        const auto clop = [](float hertz) {
            return Tone({.hertz = hertz,
                         .seconds = 0.07f,
                         .envelope = {.attack = 0.001f, .decay = 0.012f},
                         .partials = {{1, 1}, {1.58f, 0.5f}, {2.9f, 0.2f}}});
        };
        // Pairs of time and pitch. Each pair of hooves falls from a higher clop to a lower one,
        // and the second pair is a little higher than the first.
        const float beats[][2] = {{0, 520}, {0.1f, 430}, {0.32f, 560}, {0.42f, 450}};
        // The time picks the gain: the beats at 0 and 0.1 are full, those at 0.32 and 0.42 softer.
        for (const auto& [at, hertz] : beats) track.Add(at, clop(hertz), at < 0.2f ? 1 : 0.75f);
        track.Add(0, Noise(0.5f, 150, 700, {.attack = 0.02f, .decay = 0.15f}), 0.15f);
    });
    return clip;
}

AudioClipRef TrolleyBell() {
    static const AudioClipRef clip =
        MakeClip({.name = "TrolleyBell", .seconds = 1.1f, .peak = 0.45f}, [](Track& track) {
            // Rendered once and laid down twice, so both strokes are the same bell. It's used
            // again after the first Add, so it mustn't be moved into it.
            const Samples ding = Tone({.hertz = Note("A5"),
                                       .seconds = 0.8f,
                                       .envelope = {.attack = 0.002f, .decay = 0.2f},
                                       .partials = {{1, 1}, {2.4f, 0.35f}, {4.1f, 0.15f}}});
            track.Add(0, ding);
            track.Add(0.25f, ding, 0.8f);
        });
    return clip;
}

AudioClipRef Trader() {
    static const AudioClipRef clip = MakeClip({.name = "Trader", .seconds = 1, .peak = 0.45f}, [](Track& track) {
        // The bell over a shop door, and a cheerful two-note hello.
        for (int i = 0; i < 5; ++i) track.Add(0.045f * float(i), Bell(Note(i % 2 ? "E6" : "G6")), 0.35f);
        // `Arpeggio` has no start time, so the tune begins at 0 under the jingle, which has its
        // last stroke at 0.18.
        Arpeggio(track, Marimba, {"D5", "B4", "G5"}, 0.12f);
    });
    return clip;
}

AudioClipRef Raid() {
    static const AudioClipRef clip = MakeClip({.name = "Raid", .seconds = 1.2f, .peak = 0.5f}, [](Track& track) {
        // A low guitar climbing by a minor third to the flattened fifth, over its open string: trouble, but a
        // cartoon's trouble.
        track.Add(0, Pluck(Note("E2"), 1.1f, 0.5f), 0.6f);
        // The lambda captures nothing, which lets it turn into the function pointer that
        // `Arpeggio` takes. It shortens the string's ring to 0.8 seconds, against 1.1 for the open
        // one.
        Arpeggio(
            track, [](float hertz) { return Pluck(hertz, 0.8f, 0.6f); }, {"E3", "G3", "A#3"}, 0.16f);
        // Falls on the third note, two steps of 0.16 in, to stress it.
        track.Add(0.32f, Noise(0.08f, 2500, 8000, {.attack = 0.002f, .decay = 0.02f}), 0.25f);
        track.Echo(0.18f, 0.2f);
    });
    return clip;
}

AudioClipRef Escape() {
    static const AudioClipRef clip = MakeClip({.name = "Escape", .seconds = 0.6f, .peak = 0.35f}, [](Track& track) {
        // The slide of 0.16 is long beside the 0.018 of `Take`, so the fall from about 1000 Hz
        // down to D5 is heard as a whistle and not as a knock.
        track.Add(0, Tone({.hertz = Note("D5"),
                           .seconds = 0.5f,
                           .envelope = {.attack = 0.02f, .decay = 0.22f, .release = 0.08f},
                           .partials = {{1, 1}, {2, 0.12f}},
                           .slideFrom = 1.7f,
                           .slide = 0.16f}));
        track.Add(0, Noise(0.25f, 300, 1500, {.attack = 0.01f, .decay = 0.08f}), 0.3f);
    });
    return clip;
}

AudioClipRef Hatch() {
    static const AudioClipRef clip = MakeClip({.name = "Hatch", .seconds = 0.4f, .peak = 0.3f}, [](Track& track) {
        track.Add(0, Noise(0.025f, 1800, 6000, {.attack = 0.001f, .decay = 0.006f}), 0.7f);
        // Two cheeps after the crack of the shell, each flicking up from three quarters of its
        // pitch; the second is softer.
        for (const float at : {0.08f, 0.2f}) {
            track.Add(at,
                      Tone({.hertz = Note("B6"),
                            .seconds = 0.08f,
                            .envelope = {.attack = 0.005f, .decay = 0.04f, .release = 0.02f},
                            .partials = {{1, 1}, {2, 0.1f}},
                            .slideFrom = 0.75f,
                            .slide = 0.025f}),
                      at < 0.1f ? 1 : 0.8f);
        }
    });
    return clip;
}

AudioClipRef Cast() {
    static const AudioClipRef clip = MakeClip({.name = "Cast", .seconds = 0.62f, .peak = 0.45f}, [](Track& track) {
        // The rod whips over, then the reel lets the line run out, ticking more slowly as the hook flies.
        track.Add(0, Noise(0.16f, 700, 3200, {.attack = 0.05f, .decay = 0.04f}), 0.9f);
        float at = 0.12f;
        for (int i = 0; i < 12; ++i) {
            // The gains go down from 0.6 to 0.27 over the twelve ticks, as the reel spins away.
            track.Add(at,
                      Tone({.hertz = 2300,
                            .seconds = 0.025f,
                            .envelope = {.attack = 0.001f, .decay = 0.007f},
                            .partials = {{1, 1}, {1.9f, 0.4f}}}),
                      0.6f - 0.03f * float(i));
            // The gap grows by 0.004 a tick, from 0.022 to 0.062 before the last one. That one
            // starts at 0.582 and ends at 0.607, just inside the clip's 0.62 seconds; more ticks
            // would need a longer clip.
            at += 0.022f + 0.004f * float(i);
        }
    });
    return clip;
}

AudioClipRef Splash() {
    static const AudioClipRef clip = MakeClip({.name = "Splash", .seconds = 0.45f, .peak = 0.45f}, [](Track& track) {
        // A plop: a hollow note that falls as the water closes over it, a spray of noise, then two drops.
        track.Add(0, Tone({.hertz = Note("G4"),
                           .seconds = 0.16f,
                           .envelope = {.attack = 0.002f, .decay = 0.04f},
                           .partials = {{1, 1}, {2, 0.2f}},
                           .slideFrom = 1.6f,
                           .slide = 0.02f}));
        track.Add(0, Noise(0.22f, 500, 4000, {.attack = 0.003f, .decay = 0.06f}), 0.6f);
        for (const float at : {0.17f, 0.26f}) {
            // The second drop is higher than the first. Both glide up, against the falling plop,
            // which tells them apart from it.
            track.Add(at,
                      Tone({.hertz = Note(at < 0.2f ? "D6" : "G6"),
                            .seconds = 0.05f,
                            .envelope = {.attack = 0.001f, .decay = 0.015f},
                            .slideFrom = 0.7f,
                            .slide = 0.008f}),
                      0.3f);
        }
    });
    return clip;
}

AudioClipRef Bite() {
    static const AudioClipRef clip = MakeClip({.name = "Bite", .seconds = 0.4f, .peak = 0.45f}, [](Track& track) {
        // The float bobs under twice and the line twangs: now is the moment to touch.
        for (const float at : {0.f, 0.12f}) {
            track.Add(at,
                      Tone({.hertz = Note("D5"),
                            .seconds = 0.09f,
                            .envelope = {.attack = 0.002f, .decay = 0.025f},
                            .partials = {{1, 1}, {2, 0.15f}},
                            .slideFrom = 0.65f,
                            .slide = 0.012f}),
                      at < 0.1f ? 1 : 0.85f);
            track.Add(at, Noise(0.06f, 700, 2500, {.attack = 0.002f, .decay = 0.02f}), 0.3f);
        }
        // The line twangs between the two bobs, at 0.05, so the three sounds make one quick
        // figure.
        track.Add(0.05f, Pluck(Note("A3"), 0.3f, 0.8f), 0.5f);
    });
    return clip;
}

AudioClipRef Reel() {
    static const AudioClipRef clip = MakeClip({.name = "Reel", .seconds = 0.9f, .peak = 0.4f}, [](Track& track) {
        // The reel's ratchet winds in faster and faster, and the fish breaks out of the water.
        float at = 0;
        for (int i = 0; i < 16; ++i) {
            track.Add(at,
                      Tone({.hertz = 1700 + 40 * float(i),
                            .seconds = 0.025f,
                            .envelope = {.attack = 0.001f, .decay = 0.005f},
                            .partials = {{1, 1}, {2.3f, 0.5f}}}),
                      0.5f);
            track.Add(at, Noise(0.01f, 2500, 7000, {.attack = 0.001f, .decay = 0.003f}), 0.3f);
            // Each gap is 0.0025 shorter than the one before, until the floor of 0.022 takes over
            // from the eleventh tick. Without the floor the last ticks would run together, as each
            // lasts 0.025.
            at += std::max(0.045f - 0.0025f * float(i), 0.022f);
        }
        // The last tick starts at about 0.45, so a short hush comes before the splash.
        track.Add(0.55f, Noise(0.3f, 800, 6000, {.attack = 0.01f, .decay = 0.09f}), 0.7f);
    });
    return clip;
}

namespace {

/// A voice: a buzz with the overtones given, gliding into its pitch and wavering a little. Low voices need overtones up
/// to a kilohertz or so, or a phone's speaker leaves nothing of them.
Samples Call(float hertz, float seconds, std::vector<Partial> partials, float slideFrom, float vibrato) {
    return Tone({.hertz = hertz,
                 .seconds = seconds,
                 .envelope = {.attack = 0.05f, .decay = seconds * 1.5f, .release = seconds / 3},
                 .partials = std::move(partials),
                 .slideFrom = slideFrom,
                 .slide = seconds / 4,
                 .vibrato = vibrato});
}

}  // namespace

AudioClipRef Moo() {
    static const AudioClipRef clip = MakeClip({.name = "Moo", .seconds = 0.9f, .peak = 0.4f}, [](Track& track) {
        // The second overtone line is the strongest, at about 262 Hz, and the eighth reaches some
        // 1050 Hz, so the call carries on a small speaker though its pitch is only 131 Hz.
        track.Add(0, Call(Note("C3"), 0.9f,
                          {{1, 0.7f}, {2, 1}, {3, 0.9f}, {4, 0.7f}, {5, 0.5f}, {6, 0.35f}, {7, 0.2f}, {8, 0.12f}},
                          0.82f, 0.012f));
    });
    return clip;
}

AudioClipRef Baa() {
    static const AudioClipRef clip = MakeClip({.name = "Baa", .seconds = 0.6f, .peak = 0.35f}, [](Track& track) {
        // The strong vibrato makes the bleat; the pitch starts just above its note and settles.
        track.Add(0, Call(Note("E4"), 0.6f, {{1, 1}, {2, 0.7f}, {3, 0.5f}, {4, 0.3f}, {6, 0.15f}}, 1.08f, 0.045f));
    });
    return clip;
}

AudioClipRef Oink() {
    static const AudioClipRef clip = MakeClip({.name = "Oink", .seconds = 0.4f, .peak = 0.4f}, [](Track& track) {
        for (const float at : {0.f, 0.17f}) {
            // Grunts of 0.13 seconds, 0.17 apart, leave a gap between them. They're too short for
            // a waver, hence the vibrato of 0.
            track.Add(at, Call(Note("A2"), 0.13f, {{1, 0.6f}, {2, 1}, {3, 0.8f}, {4, 0.5f}, {6, 0.3f}}, 1.25f, 0));
            track.Add(at, Noise(0.12f, 200, 900, {.attack = 0.01f, .decay = 0.04f}), 0.25f);
        }
    });
    return clip;
}

AudioClipRef Neigh() {
    static const AudioClipRef clip = MakeClip({.name = "Neigh", .seconds = 0.8f, .peak = 0.35f}, [](Track& track) {
        // The widest waver of all the calls, on a fall from about 890 to 659 Hz.
        track.Add(0, Call(Note("E5"), 0.8f, {{1, 1}, {2, 0.5f}, {3, 0.25f}, {4, 0.1f}}, 1.35f, 0.08f));
        track.Add(0, Noise(0.3f, 600, 2500, {.attack = 0.02f, .decay = 0.1f}), 0.15f);
    });
    return clip;
}

AudioClipRef Bray() {
    static const AudioClipRef clip = MakeClip({.name = "Bray", .seconds = 1.05f, .peak = 0.35f}, [](Track& track) {
        // Hee-haw, twice: a thin, breathy rise drawn in, then a loud, rasping fall let out.
        for (const float at : {0.f, 0.5f}) {
            track.Add(at, Call(Note("A4"), 0.2f, {{1, 1}, {2, 0.6f}, {3, 0.3f}}, 0.8f, 0.02f), 0.6f);
            track.Add(at, Noise(0.18f, 1500, 4500, {.attack = 0.03f, .decay = 0.08f}), 0.12f);
            // Starts just as the rise of 0.2 seconds ends. At the default gain it's louder than
            // the 0.6 of the rise, and each hee-haw takes 0.48 of its 0.5 seconds.
            track.Add(at + 0.2f, Call(Note("D3"), 0.28f,
                                      {{1, 0.5f}, {2, 1}, {3, 0.9f}, {4, 0.7f}, {5, 0.5f}, {7, 0.3f}}, 1.3f, 0.03f));
        }
    });
    return clip;
}

AudioClipRef Growl() {
    static const AudioClipRef clip = MakeClip({.name = "Growl", .seconds = 0.7f, .peak = 0.4f}, [](Track& track) {
        // The pitch is only about 82 Hz, so the weight lies on the third partial, near 247 Hz, and
        // the tenth still reaches 824.
        track.Add(0, Call(Note("E2"), 0.7f,
                          {{1, 0.5f}, {2, 0.8f}, {3, 1}, {4, 0.8f}, {5, 0.6f}, {6, 0.5f}, {8, 0.3f}, {10, 0.15f}}, 0.9f,
                          0.03f));
        track.Add(0, Noise(0.6f, 80, 500, {.attack = 0.05f, .decay = 0.3f}), 0.4f);
    });
    return clip;
}

AudioClipRef Gobble() {
    static const AudioClipRef clip = MakeClip({.name = "Gobble", .seconds = 0.55f, .peak = 0.35f}, [](Track& track) {
        // A turkey's bubbling call: quick throaty yelps, each sliding down, the run of them falling as it goes.
        constexpr int kYelps = 7;
        constexpr float kPace = 0.068f;
        for (int i = 0; i < kYelps; ++i) {
            // Lowers each yelp by 0.035 of the first: the seventh stands at 0.79, or about 348 Hz
            // against 440.
            const float fall = 1 - 0.035f * float(i);
            // A yelp lasts 0.052 of the 0.068 between starts; the small gaps are what makes it
            // bubble.
            track.Add(kPace * float(i),
                      Tone({.hertz = Note("A4") * fall,
                            .seconds = 0.052f,
                            .envelope = {.attack = 0.01f, .decay = 0.05f, .release = 0.02f},
                            .partials = {{1, 1}, {2, 0.75f}, {3, 0.5f}, {4, 0.3f}, {5, 0.15f}},
                            .slideFrom = 1.35f,
                            .slide = 0.025f}),
                      1 - 0.06f * float(i));
        }
    });
    return clip;
}

AudioClipRef Hiss() {
    static const AudioClipRef clip = MakeClip({.name = "Hiss", .seconds = 0.8f, .peak = 0.3f}, [](Track& track) {
        // A rattlesnake: the dry buzz of its tail, a burst every forty milliseconds, and a long hiss through it.
        for (int i = 0; i < 14; ++i) {
            // Bursts of 0.025 leave 0.015 of quiet each, which keeps the rattle dry. The last, at
            // 0.52, has faded to a gain of 0.275.
            track.Add(0.04f * float(i), Noise(0.025f, 3500, 9000, {.attack = 0.002f, .decay = 0.006f}),
                      0.6f - 0.025f * float(i));
        }
        // Runs from 0.08 to 0.73, so it outlasts the rattle and closes the clip.
        track.Add(0.08f, Noise(0.65f, 4000, 11000, {.attack = 0.08f, .decay = 0.25f, .release = 0.1f}), 0.8f);
    });
    return clip;
}

AudioClipRef HatchSnake() {
    static const AudioClipRef clip =
        MakeClip({.name = "HatchSnake", .seconds = 0.38f, .peak = 0.35f}, [](Track& track) {
            // The shell gives, and a young snake hisses at the world, short and thin.
            track.Add(0, Noise(0.025f, 1800, 6000, {.attack = 0.001f, .decay = 0.006f}), 0.7f);
            track.Add(0.06f, Noise(0.03f, 1500, 5000, {.attack = 0.001f, .decay = 0.008f}), 0.5f);
            // The same kind of high hiss as in `Hiss`, but a third as long and without the rattle.
            track.Add(0.14f, Noise(0.22f, 5000, 12000, {.attack = 0.03f, .decay = 0.08f, .release = 0.05f}), 0.7f);
        });
    return clip;
}

// Asking for the list renders every clip that hasn't been used yet, so the first call bears the
// cost of them all. Nothing registers itself: a sound left out here still plays through its own
// function but is missing for whoever walks the list.
std::vector<AudioClipRef> AllClips() {
    return {Drop(),       Take(),     Buy(),    Money(),       Gold(),       Birth(),     TrainWhistle(),
            TrainChuff(), Click(),    Popup(),  LevelUp(),     Quest(),      Sale(),      Swish(),
            Catch(),      Jail(),     Dig(),    Brush(),       PickaxeHit(), RockBreak(), CartRolling(),
            RailLaid(),   TorchLit(), Hooves(), TrolleyBell(), Trader(),     Raid(),      Escape(),
            Hatch(),      Moo(),      Baa(),    Oink(),        Neigh(),      Bray(),      Growl(),
            Gobble(),     Cast(),     Splash(), Bite(),        Reel(),       Hiss(),      HatchSnake(),
            RanchMusic()};
}

}  // namespace art::sounds
