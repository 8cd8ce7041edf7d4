#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tweens/Tween.h"

namespace engine {

/// What a `Tween` refers to: one motion, or a sequence's time line of them.
struct TweenState {
    enum class Status { Playing, Complete, Killed };
    struct Step {
        float at = 0;
        std::shared_ptr<TweenState> tween;
        Action callback;
        float shown = -1;  ///< The step's own time as last shown; negative before it is reached.
    };

    bool IsPlaying() const { return status == Status::Playing && target.IsAlive(); }
    /// The delay and all passes; infinite for an endless tween.
    float TotalLength() const;

    /// Shows the tween as it is `time` seconds after it was made, firing what lies on the way forwards.
    void Seek(double time);
    /// Makes a tween of no duration, which completed as it was made, playable again.
    void Revive();
    void AddStep(Step step);

    Lifetime target;
    Status status = Status::Playing;
    double elapsed = 0;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    int passesDone = 0;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;

    bool unscaled = false;
    bool late = false;
    bool paused = false;
    bool speedBased = false;
    bool started = false;
    bool instant = false;  ///< Completed as it was made.
    bool nested = false;   ///< Driven by a sequence.

    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::function<float()> measureSpan;
    std::vector<Action> onStart, onUpdate, onLoopComplete, onComplete;

    std::vector<Step> steps;  ///< In order of time.
    float lastAppendedAt = 0;
    float shownAt = 0;

private:
    void Start();
    void ShowPass(int pass, float progress);
    void ShowSteps(float time);
    void ShowStep(std::size_t index, float time);
    void RewindSteps();
};

/// Advances every tween that is not a step of a sequence, in the order they were made. For the engine's own use.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();

    void Add(std::shared_ptr<TweenState> tween);
    void KillAll(const Lifetime& target);

private:
    void Advance(bool late);
    void Sweep();

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace engine
