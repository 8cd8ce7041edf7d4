#include <initializer_list>

#include "art/sounds/SoundClips.h"
#include "engine/audio/Synth.h"

namespace art::sounds {
namespace {

using namespace engine;
using namespace engine::synth;

Samples Marimba(float hertz) {
    return Tone({.hertz = hertz, .seconds = 0.45f, .envelope = {.decay = 0.12f}, .partials = {{1, 1}, {4, 0.12f}}});
}

Samples Bell(float hertz) {
    return Tone({.hertz = hertz,
                 .seconds = 0.7f,
                 .envelope = {.attack = 0.002f, .decay = 0.16f},
                 .partials = {{1, 1}, {2, 0.25f}, {2.76f, 0.14f}, {5.4f, 0.04f}}});
}

void Arpeggio(Track& track, Samples (*voice)(float), std::initializer_list<const char*> notes, float step) {
    float at = 0;
    for (const char* note : notes) {
        track.Add(at, voice(Note(note)));
        at += step;
    }
}

}  // namespace

AudioClipRef Drop() {
    return MakeClip({.name = "Drop", .seconds = 0.14f, .peak = 0.6f}, [](Track& track) {
        track.Add(0, Tone({.hertz = Note("D4"),
                           .seconds = 0.14f,
                           .envelope = {.attack = 0.002f, .decay = 0.035f},
                           .partials = {{1, 1}, {2, 0.35f}},
                           .slideFrom = 1.9f,
                           .slide = 0.014f}));
        track.Add(0, Noise(0.03f, 600, 2500, {.attack = 0.001f, .decay = 0.006f}), 0.7f);
    });
}

AudioClipRef Take() {
    return MakeClip({.name = "Take", .seconds = 0.12f, .peak = 0.5f}, [](Track& track) {
        track.Add(0, Tone({.hertz = Note("D5"),
                           .seconds = 0.12f,
                           .envelope = {.decay = 0.03f},
                           .partials = {{1, 1}, {2, 0.15f}},
                           .slideFrom = 0.45f,
                           .slide = 0.018f}));
    });
}

AudioClipRef Buy() {
    return MakeClip({.name = "Buy", .seconds = 0.95f, .peak = 0.7f}, [](Track& track) {
        Arpeggio(track, Marimba, {"G4", "B4", "D5", "G5"}, 0.07f);
        track.Add(0.21f, Bell(Note("G6")), 0.25f);
        track.Echo(0.13f, 0.2f);
    });
}

AudioClipRef Money() {
    return MakeClip({.name = "Money", .seconds = 0.85f, .peak = 0.55f}, [](Track& track) {
        track.Add(0, Noise(0.09f, 3000, 9000, {.decay = 0.025f}), 1.2f);
        Arpeggio(track, Bell, {"D6", "G6"}, 0.08f);
        track.Echo(0.11f, 0.25f);
    });
}

AudioClipRef GoldenBaby() {
    return MakeClip({.name = "GoldenBaby", .seconds = 1.4f, .peak = 0.55f}, [](Track& track) {
        Arpeggio(track, Bell, {"G5", "A5", "B5", "D6", "E6", "G6", "B6"}, 0.075f);
        track.Echo(0.19f, 0.35f);
    });
}

AudioClipRef Birth() {
    return MakeClip({.name = "Birth", .seconds = 1.1f, .peak = 0.5f}, [](Track& track) {
        Arpeggio(track, Marimba, {"B4", "D5", "B4", "G5"}, 0.14f);
        track.Echo(0.21f, 0.25f);
    });
}

AudioClipRef TrainChuff() {
    return MakeClip({.name = "TrainChuff", .seconds = 0.8f, .peak = 0.45f}, [](Track& track) {
        const Envelope puff{.attack = 0.01f, .decay = 0.07f};
        for (int i = 0; i < 4; ++i) track.Add(0.2f * float(i), Noise(0.17f, 250, 2200, puff), i == 0 ? 1 : 0.6f);
    });
}

AudioClipRef TrainWhistle() {
    return MakeClip({.name = "TrainWhistle", .seconds = 1.7f, .peak = 0.45f}, [](Track& track) {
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
        blow(0, 0.32f);
        blow(0.42f, 0.95f);
        track.Echo(0.26f, 0.25f);
    });
}

}  // namespace art::sounds
