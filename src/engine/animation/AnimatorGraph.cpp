/*
 * Collects layers, states and transitions by name, then turns them into a BuiltGraph whose entries
 * refer to each other by index. The chained calls store what they are given; a transition's state
 * names are looked up only in Build, so it may name a state that is added after it. Build goes
 * layer by layer, states before transitions, and enlists parts and parameters in two lists shared
 * by all layers, so a parameter has one index throughout the graph. The result is handed out as
 * const, and LayerPlayer plays it by those indices.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/BuiltGraph.h"

namespace engine {
namespace {

using Test = AnimatorGraph::Condition::Test;

// The first match counts, so of two entries with the same name the later one is never found by
// name.
template <class Named>
int IndexOfNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Named& entry) { return entry.name == name; });
    return found == list.end() ? -1 : int(found - list.begin());
}

/// The name's place in the list, which it joins if it is new; -1 for an empty name.
int Enlist(std::vector<std::string>& names, const std::string& name) {
    // With -1 the player falls back to its own default: a state without a speed parameter runs at
    // pace 1, one without a blend parameter reads 0.
    if (name.empty()) return -1;
    // For a new name the search stops at the end, so the index is already the place that push_back
    // fills: with Speed and Eat listed, Hit gets 2.
    const int index = int(std::find(names.begin(), names.end(), name) - names.begin());
    if (index == int(names.size())) names.push_back(name);
    return index;
}

// No mask lets every part through; a mask set to an empty list lets none.
bool Allows(const AnimatorGraph::Layer& layer, const std::string& part) {
    return !layer.mask || std::find(layer.mask->begin(), layer.mask->end(), part) != layer.mask->end();
}

BuiltGraph::State BuildState(BuiltGraph& graph, const AnimatorGraph::Layer& layer, const AnimatorGraph::State& state) {
    // MixOf reads the first motion unasked, so a state needs at least one point. Add supplies one
    // itself, but AddBlend can be given an empty list.
    if (state.points.empty()) throw std::invalid_argument("The blend " + state.name + " has no clips");
    BuiltGraph::State built{.name = state.name,
                            .blendParameter = Enlist(graph.parameters, state.blendParameter),
                            .speedParameter = Enlist(graph.parameters, state.speedParameter),
                            .offsetParameter = Enlist(graph.parameters, state.offsetParameter)};
    for (const AnimatorGraph::BlendPoint& point : state.points) {
        BuiltGraph::Motion motion{point.value, point.clip};
        for (const Clip::Track& track : point.clip.Tracks()) {
            // A masked track keeps its place as -1, because AddMotion pairs parts[i] with the
            // clip's track i. Tracks LegL and ArmR under a mask of ArmR alone give -1 and the
            // index of ArmR.
            motion.parts.push_back(Allows(layer, track.part) ? Enlist(graph.parts, track.part) : -1);
        }
        built.motions.push_back(std::move(motion));
    }
    return built;
}

int RequireState(const BuiltGraph::Layer& layer, const std::string& state) {
    const int index = layer.FindState(state);
    // An unknown state must not pass as -1, which as a transition's `from` would mean any state.
    if (index < 0) throw std::invalid_argument("The layer " + layer.name + " has no state " + state);
    return index;
}

BuiltGraph::Transition BuildTransition(BuiltGraph& graph, const BuiltGraph::Layer& layer,
                                       const AnimatorGraph::Transition& transition) {
    BuiltGraph::Transition built{.from = transition.from.empty() ? -1 : RequireState(layer, transition.from),
                                 .to = RequireState(layer, transition.to),
                                 .exitTime = transition.exitTime,
                                 .fade = transition.fade};
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        built.conditions.push_back({Enlist(graph.parameters, condition.parameter), condition.test, condition.value});
        // Starts out false, being left out of the initialiser above. TakeTransition reads it to
        // let a transition from any state restart the state that is already playing.
        built.isTriggered |= condition.test == Test::Trigger;
    }
    return built;
}

AnimatorGraph::Transition& Require(AnimatorGraph::Transition& transition, std::string parameter, Test test,
                                   float value) {
    transition.conditions.push_back({std::move(parameter), test, value});
    return transition;
}

}  // namespace

int BuiltGraph::Layer::FindState(std::string_view state) const {
    return IndexOfNamed(states, state);
}

int BuiltGraph::FindLayer(std::string_view layer) const {
    return IndexOfNamed(layers, layer);
}

AnimatorGraph::State& AnimatorGraph::State::SpeedBy(std::string parameter) {
    speedParameter = std::move(parameter);
    return *this;
}

AnimatorGraph::State& AnimatorGraph::State::OffsetBy(std::string parameter) {
    offsetParameter = std::move(parameter);
    return *this;
}

AnimatorGraph::Transition& AnimatorGraph::Transition::When(std::string flag) {
    // Any value but 0 counts as set, so a number can serve as a flag too, even a negative one.
    return Require(*this, std::move(flag), Test::Differs, 0);
}

AnimatorGraph::Transition& AnimatorGraph::Transition::Unless(std::string flag) {
    return Require(*this, std::move(flag), Test::Equal, 0);
}

AnimatorGraph::Transition& AnimatorGraph::Transition::WhenAbove(std::string parameter, float value) {
    return Require(*this, std::move(parameter), Test::Above, value);
}

AnimatorGraph::Transition& AnimatorGraph::Transition::WhenBelow(std::string parameter, float value) {
    return Require(*this, std::move(parameter), Test::Below, value);
}

AnimatorGraph::Transition& AnimatorGraph::Transition::WhenEqual(std::string parameter, int value) {
    // SetInt converts its value the same way, so equal ints stay equal as floats.
    return Require(*this, std::move(parameter), Test::Equal, float(value));
}

AnimatorGraph::Transition& AnimatorGraph::Transition::OnTrigger(std::string trigger) {
    return Require(*this, std::move(trigger), Test::Trigger, 0);
}

AnimatorGraph::Transition& AnimatorGraph::Transition::After(float share) {
    // Applies on top of the conditions. Without any, time alone decides: After(0.5) on a clip of 2
    // seconds leaves after 1 second at normal pace, and the default of 0 leaves at the next
    // Advance.
    exitTime = share;
    return *this;
}

AnimatorGraph::Transition& AnimatorGraph::Transition::Fade(float seconds) {
    fade = seconds;
    return *this;
}

AnimatorGraph::State& AnimatorGraph::Layer::Add(std::string state, Clip clip) {
    // With one point and no parameter, MixOf finds this same clip on both sides.
    return AddBlend(std::move(state), "", {{0, std::move(clip)}});
}

AnimatorGraph::State& AnimatorGraph::Layer::AddBlend(std::string state, std::string parameter,
                                                     std::vector<BlendPoint> points) {
    // Growing a deque at its end leaves references to its elements valid, so the state returned
    // here can still be changed after others were added. Layers and transitions rely on the same.
    return states.emplace_back(State{std::move(state), std::move(points), std::move(parameter)});
}

AnimatorGraph::State& AnimatorGraph::Layer::AddWhile(std::string flag, std::string state, Clip clip, float fade) {
    // Throws std::out_of_range while the layer has no state, so the one to return to must be added
    // before.
    const std::string& first = states.at(0).name;
    From(first, state).When(flag).Fade(fade);
    From(state, first).Unless(flag).Fade(fade);
    // Comes last because it moves the name away, which both transitions above still had to copy.
    return Add(std::move(state), std::move(clip));
}

AnimatorGraph::Transition& AnimatorGraph::Layer::From(std::string state, std::string to) {
    return transitions.emplace_back(Transition{std::move(state), std::move(to)});
}

AnimatorGraph::Transition& AnimatorGraph::Layer::FromAny(std::string to) {
    return From("", std::move(to));
}

AnimatorGraph::Layer& AnimatorGraph::Layer::Mask(std::vector<std::string> parts) {
    mask = std::move(parts);
    return *this;
}

AnimatorGraph::Layer& AnimatorGraph::AddLayer(std::string name, float weight) {
    return _layers.emplace_back(Layer{std::move(name), weight});
}

AnimatorGraphRef AnimatorGraph::Build() const {
    // Each call makes a graph of its own and leaves the builder unchanged, so it can be extended
    // and built again.
    auto graph = std::make_shared<BuiltGraph>();
    for (const Layer& layer : _layers) {
        // A LayerPlayer starts in state 0, so there has to be one.
        if (layer.states.empty()) throw std::invalid_argument("The layer " + layer.name + " has no states");
        BuiltGraph::Layer built{layer.name, layer.weight};
        // States go first, since BuildTransition looks up their names in `built`.
        for (const State& state : layer.states) built.states.push_back(BuildState(*graph, layer, state));
        for (const Transition& each : layer.transitions)
            built.transitions.push_back(BuildTransition(*graph, built, each));
        graph->layers.push_back(std::move(built));
    }
    // Enlisting gives the part an index even if no clip moves it.
    if (_cameraTurn) graph->cameraTurn = {Enlist(graph->parts, _cameraTurn->part), *_cameraTurn};
    return graph;
}

AnimatorGraphRef AnimatorGraph::Of(Clip clip) {
    AnimatorGraph graph;
    graph.AddLayer("Base Layer").Add("play", std::move(clip));
    return graph.Build();
}

}  // namespace engine
