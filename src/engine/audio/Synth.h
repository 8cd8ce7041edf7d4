#pragma once

#include <cstddef>
#include <string_view>

#include "engine/audio/AudioClip.h"

/// The synthesis kit: a few voices that make samples, and a track to lay them out on. Times are in seconds and
/// frequencies in hertz. The same recipe always gives the same samples.
namespace engine::synth {

/// The frequency of a note written like "A4", "F#3" or "Bb5". Throws for anything else.
float Note(std::string_view name);

/// How loudness runs: up over `attack`, then falling to a third every `decay`, and closed over the last `release`.
struct Envelope {
    float attack = 0.004f;
    float decay = 1e6f;
    float release = 0.02f;
};

/// A sine wave at a multiple of a tone's frequency.
struct Partial {
    float ratio = 1;
    float level = 1;
};

struct ToneRecipe {
    float hertz = 440;
    float seconds = 0.2f;
    Envelope envelope;
    std::vector<Partial> partials = {{}};
    float slideFrom = 1;  ///< The tone starts at this multiple of its frequency...
    float slide = 0.05f;  ///< ...and has made most of the way home after this long.
    float vibrato = 0;    ///< As a fraction of the frequency; it sets in gradually, as a singer's does.
};
Samples Tone(const ToneRecipe& tone);

/// A plucked string. `brightness` runs from 0 (thumb on gut) to 1 (pick on steel).
Samples Pluck(float hertz, float seconds, float brightness);

/// Hiss between two frequencies: a shaker, a puff, a scrape.
Samples Noise(float seconds, float lowHertz, float highHertz, Envelope envelope);

struct PieceFormat;

/// A stretch of silence to mix sounds into. Times are from the start of the clip, also on a track that holds only one
/// part of a piece; a recipe asks `Hears` before it makes a sound that may fall outside.
class Track {
public:
    /// On a loop, what rings past the end comes round to the start; otherwise it is faded out.
    Track(float seconds, bool loop);

    /// Whether anything of a sound from `at` that lasts `seconds` would be kept.
    bool Hears(float at, float seconds) const;
    void Add(float at, const Samples& sound, float gain = 1);
    /// Adds one quieter copy of everything so far.
    void Echo(float delay, float gain);
    /// The mix, scaled so that its loudest sample is `peak`.
    Samples Finish(float peak) &&;

private:
    friend AudioClipRef MakePiece(PieceFormat format, std::function<void(Track&)> compose);

    /// Holds `count` samples from sample `origin` of a clip that repeats every `period` samples, or never with 0.
    Track(std::ptrdiff_t origin, std::size_t count, std::ptrdiff_t period);

    /// Calls `visit(index, from, to)` for each stretch [from, to) of a sound that begins at sample `place` of the clip
    /// and lasts `length` samples which falls on this track, `index` being where that sound's sample 0 would be. A
    /// sound near a loop's end also sounds `period` samples earlier, which brings it round to the start.
    template <class Visit>
    void ForEachOverlap(std::ptrdiff_t place, std::size_t length, std::ptrdiff_t period, Visit visit) const;
    void Mix(std::ptrdiff_t place, const Samples& sound, float gain, std::ptrdiff_t period);

    Samples _samples;
    std::ptrdiff_t _origin = 0;
    std::ptrdiff_t _period = 0;
};

struct ClipFormat {
    std::string name;
    float seconds = 1;
    float peak = 0.8f;
    bool loop = false;
};
/// A clip that `compose` mixes when it is first heard.
AudioClipRef MakeClip(ClipFormat format, std::function<void(Track&)> compose);

struct PieceFormat {
    std::string name;
    float partSeconds = 20;
    int parts = 1;
    float echoReach = 1;  ///< How long after a sound its echoes can still be heard.
    float gain = 1;       ///< Parts are not scaled to their own loudest sample, or the level would jump between them.
    bool loop = false;    ///< The end rings on into the start.
};
/// A long clip that is mixed a part at a time: for each part, `compose` lays out the whole piece on a track that keeps
/// only that part.
AudioClipRef MakePiece(PieceFormat format, std::function<void(Track&)> compose);

}  // namespace engine::synth
