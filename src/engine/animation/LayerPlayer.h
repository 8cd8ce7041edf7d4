#pragma once

#include <span>

#include "engine/animation/BuiltGraph.h"

namespace engine {

/// How one part differs from its rest pose. Everything is an offset, so that poses mix by weighted sums.
struct PartMotion {
    Vec3 position = kZero;
    Vec3 degrees = kZero;
    Vec3 growth = kZero;  ///< The scale's factor less one.
    float weight = 0;     ///< How much of the part these clips account for.
    bool moves = false;
    bool turns = false;
    bool grows = false;
    std::optional<bool> shown;
};

/// Where one layer of one animator stands: its state, and those that are still fading out.
class LayerPlayer {
public:
    explicit LayerPlayer(const BuiltGraph::Layer& layer);

    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }
    int CurrentState() const { return _playing.back().state; }

    void Enter(int state, float fadeSeconds, float startAt = 0);
    /// Takes at most one transition, plays on, and lists the cues it passed.
    void Advance(float seconds, std::span<float> parameters, std::vector<const Clip::Cue*>& passed);
    /// Adds what the layer does, before its own weight, to one entry for each part of the graph, and lists the index of
    /// each entry that it changes, once or more.
    void Sample(std::span<const float> parameters, std::span<PartMotion> parts, std::vector<int>& changed) const;

private:
    struct Playing {
        int state;
        double progress;  ///< In lengths of the state, counting on past its end.
        float share;      ///< Of the layer; all shares add up to one.
    };

    void TakeTransition(std::span<float> parameters);
    void Fade(float seconds);

    const BuiltGraph::Layer* _layer;
    std::vector<Playing> _playing;  ///< The present state is last.
    float _weight;
    float _fadeLeft = 0;
};

}  // namespace engine
