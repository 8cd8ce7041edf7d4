/*
 * Moves one layer of a built graph through its states and adds up the pose they give. Advance
 * takes at most one transition, then moves on the fade and the progress of the states still
 * playing, and gathers the cues passed. Sample changes nothing in the player, so frames may be
 * advanced without being sampled. The newest state stands last in _playing and gains share while
 * the earlier ones lose it, the shares adding up to 1. Progress counts in lengths of the clip and
 * is not wrapped: a loop begun at 0 stands between 2 and 3 in its third round.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Test = AnimatorGraph::Condition::Test;

float ValueOr(std::span<const float> parameters, int parameter, float otherwise) {
    return parameter < 0 ? otherwise : parameters[parameter];
}

bool Holds(const BuiltGraph::Condition& condition, float value) {
    switch (condition.test) {
        case Test::Above: return value > condition.value;
        case Test::Below: return value < condition.value;
        case Test::Equal: return value == condition.value;
        case Test::Differs:
        case Test::Trigger: return value != condition.value;
    }
    return false;
}

/// The two motions on either side of a state's blend parameter.
struct Mix {
    const BuiltGraph::Motion& lower;
    const BuiltGraph::Motion& upper;
    float towardsUpper;

    const Clip& Dominant() const { return towardsUpper < 0.5f ? lower.clip : upper.clip; }
    /// Paces are mixed, not lengths, so that a long idle does not drag out the first steps of a walk.
    float RoundsPerSecond() const { return Lerp(1 / lower.clip.Seconds(), 1 / upper.clip.Seconds(), towardsUpper); }
};

// Finds the first motion whose value is not below the parameter, or else the last. With points at
// 0 and 2, a value of 0.5 lies between them, a quarter of the way up. At or below the first point,
// both sides are the first motion.
Mix MixOf(const BuiltGraph::State& state, std::span<const float> parameters) {
    const float value = ValueOr(parameters, state.blendParameter, 0);
    std::size_t upper = 0;
    while (upper + 1 < state.motions.size() && state.motions[upper].value < value) ++upper;
    const BuiltGraph::Motion& below = state.motions[upper > 0 ? upper - 1 : 0];
    const BuiltGraph::Motion& above = state.motions[upper];
    return {below, above, InverseLerp(below.value, above.value, value)};
}

/// Lists the cues from `from` up to but not at `to`, both in lengths of the clip.
void ListCues(const Clip& clip, double from, double to, std::vector<const Clip::Cue*>& passed) {
    if (clip.Cues().empty()) return;
    // Begins a round early because a cue at time 1 falls on the start of the next round: from 2.0,
    // it is round 1 that yields the moment 2.0. A clip that does not loop has round 0 only, so its
    // cues are not repeated as progress runs past 1.
    const double firstRound = clip.Loops() ? std::floor(from) - 1 : 0;
    const double lastRound = clip.Loops() ? std::floor(to) : 0;
    for (double round = firstRound; round <= lastRound; ++round) {
        for (const Clip::Cue& cue : clip.Cues()) {
            const double moment = round + cue.time;
            // Including `from` but not `to` lists a cue on the border of two frames once. A long
            // frame from 0.9 to 3.1 lists a cue at 0.5 twice, for 1.5 and 2.5.
            if (moment >= from && moment < to) passed.push_back(&cue);
        }
    }
}

void ApplySwitches(const Clip& clip, const Clip::Track& track, float time, PartMotion& part) {
    // Before its first switch, a loop still shows what the last one left in the round before: with
    // Hide at 0.25 and Show at 0.75, the part is shown at 0.1.
    if (clip.Loops() && !track.switches.empty()) part.shown = track.switches.back().shown;
    for (const Clip::Switch& change : track.switches) {
        if (change.time <= time) part.shown = change.shown;
    }
}

void AddMotion(const BuiltGraph::Motion& motion, double progress, float offset, float weight,
               std::span<PartMotion> parts, std::vector<int>& changed) {
    if (weight <= 0) return;
    const Clip& clip = motion.clip;
    // The fraction is never negative, so a loop also plays backwards: -0.25 becomes 0.75. A clip
    // that ends is held at its ends and ignores the offset.
    const float time = clip.Loops() ? float(glm::fract(progress + offset)) : Clamp01(float(progress));
    for (std::size_t i = 0; i < motion.parts.size(); ++i) {
        if (motion.parts[i] < 0) continue;
        const Clip::Track& track = clip.Tracks()[i];
        PartMotion& part = parts[motion.parts[i]];
        // A part is listed once for each motion that has a track for it, so the list can hold
        // duplicates.
        changed.push_back(motion.parts[i]);
        // Switches cannot be mixed: at any weight above 0 they count in full, and the motion added
        // last decides.
        ApplySwitches(clip, track, time, part);
        const bool moves = !track.position.IsEmpty();
        const bool turns = !track.rotation.IsEmpty();
        const bool grows = !track.scale.IsEmpty();
        if (!moves && !turns && !grows) continue;
        // An empty channel would add nothing: a sum begun at +0 never becomes -0, to which +0 would make a difference.
        if (moves) part.position += clip.OffsetAt(track.position, time) * weight;
        if (turns) part.degrees += clip.OffsetAt(track.rotation, time) * weight;
        // Growth is summed as the distance from 1, so a factor of 1.5 at weight 0.5 adds 0.25.
        if (grows) part.growth += (clip.FactorAt(track.scale, time) - kOne) * weight;
        // Counts only motions that move the part: if a state with share 0.25 moves an arm and one
        // with 0.75 does not, 0.25 is added.
        part.weight += weight;
        part.moves |= moves;
        part.turns |= turns;
        part.grows |= grows;
    }
}

}  // namespace

// Keeps a pointer, so the graph must outlive the player. Starting with one entry at full share
// means _playing.back() always exists.
LayerPlayer::LayerPlayer(const BuiltGraph::Layer& layer) : _layer(&layer), _playing{{0, 0, 1}}, _weight(layer.weight) {}

void LayerPlayer::Enter(int state, float fadeSeconds, float startAt) {
    // Drops a state that was entered but never gained any share, as when two are entered before
    // the next Advance.
    std::erase_if(_playing, [](const Playing& playing) { return playing.share <= 0; });
    _playing.push_back({state, startAt, 0});
    _fadeLeft = fadeSeconds;
    // Without a fade this makes the new state take over at once; otherwise it changes nothing yet.
    Fade(0);
}

void LayerPlayer::Advance(float seconds, std::span<float> parameters, std::vector<const Clip::Cue*>& passed) {
    TakeTransition(parameters);
    // A fade runs forward even when the clips are played backwards.
    Fade(std::abs(seconds));
    for (Playing& playing : _playing) {
        const BuiltGraph::State& state = _layer->states[playing.state];
        const Mix mix = MixOf(state, parameters);
        const double before = playing.progress;
        // Halfway between a 4-second idle and a 1-second walk, the paces 0.25 and 1 give 0.625
        // rounds a second.
        playing.progress += seconds * mix.RoundsPerSecond() * ValueOr(parameters, state.speedParameter, 1);
        // States fading out raise no cues, nor does a layer without weight, though its states and
        // transitions go on.
        if (_weight <= 0 || &playing != &_playing.back()) continue;
        const float offset = mix.Dominant().Loops() ? ValueOr(parameters, state.offsetParameter, 0) : 0;
        ListCues(mix.Dominant(), before + offset, playing.progress + offset, passed);
    }
}

void LayerPlayer::Sample(std::span<const float> parameters, std::span<PartMotion> parts,
                         std::vector<int>& changed) const {
    for (const Playing& playing : _playing) {
        const BuiltGraph::State& state = _layer->states[playing.state];
        const Mix mix = MixOf(state, parameters);
        const float offset = ValueOr(parameters, state.offsetParameter, 0);
        AddMotion(mix.lower, playing.progress, offset, playing.share * (1 - mix.towardsUpper), parts, changed);
        AddMotion(mix.upper, playing.progress, offset, playing.share * mix.towardsUpper, parts, changed);
    }
}

void LayerPlayer::TakeTransition(std::span<float> parameters) {
    const Playing& now = _playing.back();
    const auto holds = [&](const BuiltGraph::Condition& each) { return Holds(each, parameters[each.parameter]); };
    for (const BuiltGraph::Transition& transition : _layer->transitions) {
        const bool leavesHere =
            transition.from < 0 ? transition.to != now.state || transition.isTriggered : transition.from == now.state;
        if (!leavesHere || std::abs(now.progress) < transition.exitTime) continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(), holds)) continue;

        for (const BuiltGraph::Condition& condition : transition.conditions) {
            // Uses up only the triggers of the transition taken; one refused above leaves its
            // triggers set. Layers advanced later with the same parameters no longer see them.
            if (condition.test == Test::Trigger) parameters[condition.parameter] = 0;
        }
        // Has to end the loop, since Enter changes _playing, into which `now` refers.
        return Enter(transition.to, transition.fade);
    }
}

void LayerPlayer::Fade(float seconds) {
    if (seconds >= _fadeLeft) {
        _playing.erase(_playing.begin(), _playing.end() - 1);
        _playing.back().share = 1;
        _fadeLeft = 0;
        return;
    }
    // Dividing by the time left keeps the fade even. With 0.2 seconds left, a step of 0.05 keeps
    // 0.75 and gives the new state 0.25; the next step keeps two thirds, which brings both to 0.5.
    const float kept = 1 - seconds / _fadeLeft;
    for (Playing& playing : _playing) playing.share *= kept;
    _playing.back().share += 1 - kept;
    _fadeLeft -= seconds;
}

}  // namespace engine
