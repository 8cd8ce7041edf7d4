/*
 * Mixes the playing voices in software into one channel, and writes samples to 16-bit WAVE files.
 * Start, Adjust, SetPaused and Stop only change a voice's entry; Update then reads the entries,
 * moves their positions on, and sends the sum through the limiter to the sink. Clips are
 * synthesised on the calling thread, in Start or when MoveOn reaches another part, so a slow
 * recipe holds up that call.
 */
#include "engine/audio/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "engine/scene/Time.h"

namespace engine {

MixdownOutput::MixdownOutput(Sink sink) : _sink(std::move(sink)) {}

void MixdownOutput::Start(VoiceId voice, const Playback& playback) {
    if (!playback.clip) return;
    _voices[voice] = {.clip = playback.clip,
                      .samples = SamplesOf(playback.clip, 0),
                      .volume = playback.volume,
                      .pitch = playback.pitch,
                      .loop = playback.loop};
}

void MixdownOutput::Adjust(VoiceId voice, float volume, float pitch) {
    if (const auto found = _voices.find(voice); found != _voices.end()) {
        found->second.volume = volume;
        found->second.pitch = pitch;
    }
}

void MixdownOutput::SetPaused(VoiceId voice, bool paused) {
    if (const auto found = _voices.find(voice); found != _voices.end()) found->second.paused = paused;
}

void MixdownOutput::Stop(VoiceId voice) {
    _voices.erase(voice);
}

void MixdownOutput::Update() {
    const double now = Time::UnscaledNow();
    if (_mixedUntil < 0) _mixedUntil = now;
    // Whole samples only; the fraction is left for the next update, as `_mixedUntil` moves on by
    // just what was mixed. At 32000 a second, 1/60 s is 533.33 samples: 533 are mixed and the
    // third of one is carried over.
    const auto count = std::size_t(std::max(0.0, std::floor((now - _mixedUntil) * kSampleRate)));
    if (count == 0) return;
    _mixedUntil += double(count) / kSampleRate;

    _frame.assign(count, 0);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        Voice& v = voice->second;
        const bool isWhole = v.clip->parts == 1;
        bool ended = v.samples->empty();
        for (std::size_t i = 0; i < count && !v.paused && !ended; ++i) {
            const Samples& samples = *v.samples;
            const auto at = std::size_t(v.position);
            // The last sample blends into the first only in a looping clip of one part; otherwise
            // it blends with itself, as what follows is not in `samples`.
            const auto next = at + 1 < samples.size() ? at + 1 : v.loop && isWhole ? 0 : at;
            const auto share = float(v.position - double(at));
            _frame[i] += v.volume * std::lerp(samples[at], samples[next], share);
            v.position += v.pitch;
            if (v.position >= double(samples.size())) ended = !MoveOn(v);
        }
        voice = ended ? _voices.erase(voice) : std::next(voice);
    }
    // Runs even while muted, as the voices do, so that the limiter's delay and release carry on
    // unbroken when the sound returns.
    _limiter.Process(_frame);
    if (_muted) std::ranges::fill(_frame, 0.f);
    _sink(_frame);
}

std::shared_ptr<const Samples> MixdownOutput::SamplesOf(const AudioClipRef& clip, int part) {
    if (clip->parts > 1) return std::make_shared<const Samples>(clip->synthesise(part));
    std::shared_ptr<const Samples>& samples = _rendered[clip];
    if (!samples) samples = std::make_shared<const Samples>(clip->synthesise(0));
    return samples;
}

// Carries the overshoot into the next part or round: position 100.5 in 100 samples becomes 0.5. It
// loops because a high pitch can step over a whole short part, and gives up on an empty one, which
// has no sample to read.
bool MixdownOutput::MoveOn(Voice& voice) {
    while (voice.position >= double(voice.samples->size())) {
        const bool isLast = voice.part + 1 == voice.clip->parts;
        if (isLast && !voice.loop) return false;
        voice.position -= double(voice.samples->size());
        if (voice.clip->parts > 1) {
            voice.part = isLast ? 0 : voice.part + 1;
            voice.samples = SamplesOf(voice.clip, voice.part);
        }
        if (voice.samples->empty()) return false;
    }
    return true;
}

struct WaveWriter::File {
    std::ofstream stream;
    std::uint32_t samples = 0;
};

namespace {

template <class T>
void Put(std::ofstream& stream, T value) {
    stream.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// Written with 0 first, to hold the place ahead of the samples, and again with the total when the
// writer is destroyed. 32000 samples make 64000 bytes of data and a RIFF size of 64036, the 36
// being the header's 44 bytes less the first 8.
void PutHeader(std::ofstream& stream, std::uint32_t samples) {
    constexpr std::uint16_t kBits = 16;
    const std::uint32_t bytes = samples * (kBits / 8);
    stream.seekp(0);
    stream.write("RIFF", 4);
    Put<std::uint32_t>(stream, 36 + bytes);
    stream.write("WAVEfmt ", 8);
    Put<std::uint32_t>(stream, 16);
    Put<std::uint16_t>(stream, 1);  // Plain PCM...
    Put<std::uint16_t>(stream, 1);  // ...in one channel.
    Put<std::uint32_t>(stream, kSampleRate);
    Put<std::uint32_t>(stream, kSampleRate * kBits / 8);
    Put<std::uint16_t>(stream, kBits / 8);
    Put<std::uint16_t>(stream, kBits);
    stream.write("data", 4);
    Put<std::uint32_t>(stream, bytes);
}

}  // namespace

WaveWriter::WaveWriter(const std::string& path) : _file(std::make_unique<File>()) {
    _file->stream.open(path, std::ios::binary | std::ios::trunc);
    if (!_file->stream) throw std::runtime_error("Cannot write " + path);
    PutHeader(_file->stream, 0);
}

WaveWriter::~WaveWriter() {
    PutHeader(_file->stream, _file->samples);
}

void WaveWriter::Write(std::span<const float> samples) {
    _file->stream.seekp(0, std::ios::end);
    for (const float sample : samples) {
        Put(_file->stream, std::int16_t(std::lround(std::clamp(sample, -1.f, 1.f) * 32767)));
    }
    _file->samples += std::uint32_t(samples.size());
}

}  // namespace engine
