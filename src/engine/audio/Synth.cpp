#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/base/Random.h"

namespace engine::synth {
namespace {

constexpr float kTick = 1.f / kSampleRate;
constexpr float kVibratoHertz = 5.5f;
constexpr float kVibratoOnset = 0.4f;

std::size_t CountOf(float seconds) {
    return std::size_t(std::lround(std::max(seconds, 0.f) * kSampleRate));
}

void Shape(Samples& samples, const Envelope& envelope) {
    const float fall = std::exp(-kTick / envelope.decay);
    float level = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float opening = Clamp01(float(i) * kTick / std::max(envelope.attack, kTick));
        const float closing = Clamp01(float(samples.size() - 1 - i) * kTick / std::max(envelope.release, kTick));
        samples[i] *= level * opening * closing;
        if (opening >= 1) level *= fall;
    }
}

class LowPass {
public:
    explicit LowPass(float hertz) : _follow(1 - std::exp(-2 * kPi * hertz * kTick)) {}

    float operator()(float sample) { return _value += (sample - _value) * _follow; }

private:
    float _follow;
    float _value = 0;
};

}  // namespace

float Note(std::string_view name) {
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const bool hasAccidental = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    const bool isNote = (name.size() == 2 || hasAccidental) && name[0] >= 'A' && name[0] <= 'G' && name.back() >= '0' &&
                        name.back() <= '8';
    if (!isNote) throw std::invalid_argument("Not a note: " + std::string(name));

    const int accidental = !hasAccidental ? 0 : name[1] == '#' ? 1 : -1;
    const int semitones = int(kScale.find(name[0])) + accidental + 12 * (name.back() - '0');
    constexpr int kConcertA = 9 + 12 * 4;
    return 440 * std::exp2(float(semitones - kConcertA) / 12);
}

Samples Tone(const ToneRecipe& tone) {
    Samples samples(CountOf(tone.seconds));
    const float settle = std::exp(-kTick / tone.slide);
    float bend = tone.slideFrom - 1;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = float(i) * kTick;
        const float waver = tone.vibrato * Clamp01(time / kVibratoOnset) * std::sin(2 * kPi * kVibratoHertz * time);
        phase += 2 * kPi * tone.hertz * (1 + bend + waver) * kTick;
        bend *= settle;
        for (const Partial& partial : tone.partials) {
            samples[i] += partial.level * float(std::sin(phase * partial.ratio));
        }
    }
    Shape(samples, tone.envelope);
    return samples;
}

// A burst of noise circles in a delay one period long and loses its treble on each round. The averaging delays it by
// half a sample; an all-pass filter supplies the fraction that keeps the string in tune.
Samples Pluck(float hertz, float seconds, float brightness) {
    const float period = kSampleRate / hertz - 0.5f;
    Samples string(std::size_t(std::max(period - 0.1f, 2.f)));
    const float fraction = period - float(string.size());
    const float allPass = (1 - fraction) / (1 + fraction);

    // The burst is filtered round the loop twice, keeping the second round, so that its end runs smoothly into its
    // start; otherwise the seam clicks once a period until the string has dulled it. Two stages of filter make even a
    // bright string sound plucked rather than struck.
    Random random(string.size());
    for (float& sample : string) sample = random.Range(-1.f, 1.f);
    LowPass soften(hertz * Lerp(1.f, 12.f, brightness));
    LowPass smooth(hertz * Lerp(2.f, 16.f, brightness));
    for (const float sample : string) smooth(soften(sample));
    for (float& sample : string) sample = smooth(soften(sample));
    const float offset = std::accumulate(string.begin(), string.end(), 0.f) / float(string.size());
    const auto [lowest, highest] = std::ranges::minmax(string);
    for (float& sample : string) sample = (sample - offset) * 2 / (highest - lowest);

    Samples samples(CountOf(seconds));
    float previous = 0;
    float previousMean = 0;
    float fedBack = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& slot = string[i % string.size()];
        const float mean = (slot + previous) / 2;
        fedBack = allPass * (mean - fedBack) + previousMean;
        previousMean = mean;
        samples[i] = previous = slot;
        slot = fedBack;
    }
    Shape(samples, {.attack = 0.002f, .decay = seconds / 2, .release = seconds / 4});
    return samples;
}

Samples Noise(float seconds, float lowHertz, float highHertz, Envelope envelope) {
    Samples samples(CountOf(seconds));
    // Two stages above the band, so that what lies far above it does not hiss.
    Random random(samples.size());
    LowPass top(highHertz);
    LowPass cap(highHertz);
    LowPass bottom(lowHertz);
    for (float& sample : samples) {
        const float hiss = cap(top(random.Range(-1.f, 1.f)));
        sample = hiss - bottom(hiss);
    }
    Shape(samples, envelope);
    return samples;
}

Track::Track(float seconds, bool loop) : Track(0, CountOf(seconds), loop ? std::ptrdiff_t(CountOf(seconds)) : 0) {}

Track::Track(std::ptrdiff_t origin, std::size_t count, std::ptrdiff_t period)
    : _samples(count), _origin(origin), _period(period) {}

template <class Visit>
void Track::ForEachOverlap(std::ptrdiff_t place, std::size_t length, std::ptrdiff_t period, Visit visit) const {
    const auto size = std::ptrdiff_t(_samples.size());
    for (std::ptrdiff_t index = place - _origin; index + std::ptrdiff_t(length) > 0; index -= period) {
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, -index);
        const std::ptrdiff_t to = std::min(std::ptrdiff_t(length), size - index);
        if (from < to) visit(index, from, to);
        if (period <= 0) return;
    }
}

bool Track::Hears(float at, float seconds) const {
    bool heard = false;
    ForEachOverlap(std::ptrdiff_t(CountOf(at)), CountOf(seconds), _period, [&](auto...) { heard = true; });
    return heard;
}

void Track::Mix(std::ptrdiff_t place, const Samples& sound, float gain, std::ptrdiff_t period) {
    ForEachOverlap(place, sound.size(), period, [&](std::ptrdiff_t index, std::ptrdiff_t from, std::ptrdiff_t to) {
        for (std::ptrdiff_t i = from; i < to; ++i) _samples[std::size_t(index + i)] += sound[std::size_t(i)] * gain;
    });
}

void Track::Add(float at, const Samples& sound, float gain) {
    Mix(std::ptrdiff_t(CountOf(at)), sound, gain, _period);
}

// Only a whole loop's echo comes round to its start; a part of a piece holds what rings into it already.
void Track::Echo(float delay, float gain) {
    const bool isWholeLoop = _origin == 0 && _period == std::ptrdiff_t(_samples.size());
    Mix(_origin + std::ptrdiff_t(CountOf(delay)), Samples(_samples), gain, isWholeLoop ? _period : 0);
}

Samples Track::Finish(float peak) && {
    if (_period == 0) Shape(_samples, {.attack = 0});
    float loudest = 1e-6f;
    for (const float sample : _samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : _samples) sample *= peak / loudest;
    return std::move(_samples);
}

AudioClipRef MakeClip(ClipFormat format, std::function<void(Track&)> compose) {
    const auto synthesise = [format, compose = std::move(compose)](int) {
        Track track(format.seconds, format.loop);
        compose(track);
        return std::move(track).Finish(format.peak);
    };
    return std::make_shared<const AudioClip>(AudioClip{format.name, format.seconds, synthesise});
}

AudioClipRef MakePiece(PieceFormat format, std::function<void(Track&)> compose) {
    const auto part = std::ptrdiff_t(CountOf(format.partSeconds));
    const auto reach = std::ptrdiff_t(CountOf(format.echoReach));
    const auto synthesise = [format, compose = std::move(compose), part, reach](int index) {
        // A sound that began before the part comes in from its middle, but its echoes are copies of the track, so the
        // track starts early enough to hold what they copy.
        Track track(part * index - reach, std::size_t(reach + part), format.loop ? part * format.parts : 0);
        compose(track);
        Samples samples(track._samples.begin() + reach, track._samples.end());
        for (float& sample : samples) sample *= format.gain;
        return samples;
    };
    const float seconds = float(part * format.parts) / kSampleRate;
    return std::make_shared<const AudioClip>(AudioClip{format.name, seconds, synthesise, format.parts});
}

}  // namespace engine::synth
