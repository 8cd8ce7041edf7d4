/*
 * Stores the movement of named parts as key curves, sine waves and switches, and works out their
 * value at a given moment. The building calls find or make the part's track and add to it, so
 * repeated calls for a part pile up instead of replacing each other. LayerPlayer reads the tracks
 * and asks OffsetAt for turns and shifts and FactorAt for scale. Switches and cues are sorted by
 * time as they come in, while keys are used in the order given.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

template <class Timed>
void InsertInOrder(std::vector<Timed>& list, Timed entry) {
    // Looks for a strictly later entry, so those of equal time keep the order of the calls: after
    // Show and Hide at 0.5, the part is hidden.
    const auto later =
        std::find_if(list.begin(), list.end(), [&](const Timed& other) { return other.time > entry.time; });
    list.insert(later, std::move(entry));
}

void Merge(Clip::Channel& channel, const Clip::Channel& other) {
    channel.curves.insert(channel.curves.end(), other.curves.begin(), other.curves.end());
    channel.waves.insert(channel.waves.end(), other.waves.begin(), other.waves.end());
}

void AddCurve(Clip::Channel& channel, Clip::Keys keys) {
    // ValueAt reads the front and back of a curve, which an empty one does not have.
    if (!keys.empty()) channel.curves.push_back(std::move(keys));
}

Vec3 WaveAt(const Clip::Wave& wave, float time) {
    // Phase counts in rounds, not radians: at time 0 a phase of 0.25 is already at the full
    // amplitude, and 0.5 runs opposite to 0.
    return wave.amplitude * std::sin(2 * kPi * (wave.cycles * time + wave.phase));
}

Vec3 Between(const Clip::Key& from, const Clip::Key& to, float elapsed, float length) {
    // The length is 0 at the seam of a loop with keys at 0 and 1; dividing by it must be avoided.
    return length > 0 ? glm::mix(from.value, to.value, Eased(to.ease, Clamp01(elapsed / length))) : to.value;
}

}  // namespace

Clip::Clip(float seconds, bool loops) : _seconds(seconds), _loops(loops) {
    // Written as a negation so that NaN is refused too. The player divides by this length to get
    // its pace.
    if (!(seconds > 0)) throw std::invalid_argument("A clip must last some time");
}

Clip& Clip::Rotate(std::string_view part, Keys degrees) {
    AddCurve(TrackOf(part).rotation, std::move(degrees));
    return *this;
}

Clip& Clip::Move(std::string_view part, Keys offsets) {
    AddCurve(TrackOf(part).position, std::move(offsets));
    return *this;
}

Clip& Clip::Scale(std::string_view part, Keys factors) {
    AddCurve(TrackOf(part).scale, std::move(factors));
    return *this;
}

Clip& Clip::Swing(std::string_view part, Vec3 degrees, float phase, float cycles) {
    TrackOf(part).rotation.waves.push_back({degrees, phase, cycles});
    return *this;
}

Clip& Clip::Bob(std::string_view part, Vec3 offset, float phase, float cycles) {
    TrackOf(part).position.waves.push_back({offset, phase, cycles});
    return *this;
}

Clip& Clip::Pulse(std::string_view part, Vec3 share, float phase, float cycles) {
    TrackOf(part).scale.waves.push_back({share, phase, cycles});
    return *this;
}

Clip& Clip::Spin(std::string_view part, Vec3 degrees) {
    // In a loop the angle drops back to 0 at the seam, which goes unnoticed with whole turns such
    // as 360.
    return Rotate(part, Keys{{0, kZero}, {1, degrees, Ease::Linear}});
}

Clip& Clip::Show(std::string_view part, float time) {
    InsertInOrder(TrackOf(part).switches, {time, true});
    return *this;
}

Clip& Clip::Hide(std::string_view part, float time) {
    InsertInOrder(TrackOf(part).switches, {time, false});
    return *this;
}

Clip& Clip::Emit(std::string event, float time) {
    InsertInOrder(_cues, {std::move(event), time});
    return *this;
}

// Times are shares, so they are copied as they are: a cue at 0.5 of a 1-second clip comes after 1
// second in a clip of 2. This clip keeps its own length and looping.
Clip& Clip::With(const Clip& other) {
    for (const Track& theirs : other._tracks) {
        Track& track = TrackOf(theirs.part);
        Merge(track.rotation, theirs.rotation);
        Merge(track.position, theirs.position);
        Merge(track.scale, theirs.scale);
        for (const Switch& change : theirs.switches) InsertInOrder(track.switches, change);
    }
    for (const Cue& cue : other._cues) InsertInOrder(_cues, cue);
    return *this;
}

Clip Clip::Lasting(float seconds) const {
    return Clip(seconds, _loops).With(*this);
}

Vec3 Clip::OffsetAt(const Channel& channel, float time) const {
    Vec3 offset = kZero;
    for (const Keys& keys : channel.curves) offset += ValueAt(keys, time);
    for (const Wave& wave : channel.waves) offset += WaveAt(wave, time);
    return offset;
}

Vec3 Clip::FactorAt(const Channel& channel, float time) const {
    Vec3 factor = kOne;
    for (const Keys& keys : channel.curves) factor *= ValueAt(keys, time);
    // A wave swings about 1 here: a curve at 2 with a wave at 0.1 gives 2 * 1.1 = 2.2.
    for (const Wave& wave : channel.waves) factor *= kOne + WaveAt(wave, time);
    return factor;
}

Clip::Track& Clip::TrackOf(std::string_view part) {
    for (Track& track : _tracks) {
        if (track.part == part) return track;
    }
    // May move the other tracks in memory, so a reference from an earlier call must not be used
    // after this one.
    return _tracks.emplace_back(Track{.part = std::string(part)});
}

Vec3 Clip::ValueAt(const Keys& keys, float time) const {
    if (keys.size() == 1) return keys.front().value;
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next != keys.begin() && next != keys.end()) {
        const Key& previous = next[-1];
        return Between(previous, *next, time - previous.time, next->time - previous.time);
    }

    const Key& first = keys.front();
    const Key& last = keys.back();
    const bool isBeforeFirst = next == keys.begin();
    if (!_loops) return isBeforeFirst ? first.value : last.value;
    // Crosses the seam from the last key to the first, one round later. With keys at 0.2 and 0.7
    // it is 0.5 long: time 0.9 is 0.2 into it, and time 0.1, counted as 1.1, is 0.4 into it.
    return Between(last, first, time - last.time + (isBeforeFirst ? 1 : 0), first.time + 1 - last.time);
}

}  // namespace engine
