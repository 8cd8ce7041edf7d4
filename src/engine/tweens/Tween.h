#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Curve.h"
#include "engine/scene/Event.h"
#include "engine/tweens/Ease.h"

namespace engine {

struct TweenState;

enum class Loop { Restart, BackAndForth };
inline constexpr int kForever = -1;

/// A value changing over time. It plays from the moment it is made; this class only refers to it, so copies are cheap
/// and dropping one stops nothing. Every operation is harmless on an empty or finished tween.
///
/// A tween runs whether or not its target is active, and ends silently when the target is destroyed. One of duration 0
/// is complete as soon as it is made, unless it is then delayed or put in a sequence.
class Tween {
public:
    Tween() = default;

    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Progress(const Tracked& target, float duration, std::function<void(float)> apply);
    /// For motions that start from wherever things stand: `begin` runs when the tween starts, after any delay, and
    /// returns the function that applies the progress.
    static Tween Deferred(const Tracked& target, float duration, std::function<std::function<void(float)>()> begin);
    /// Blends a number, vector or colour and hands each step to `set`.
    template <class T, class Setter>
    static Tween Value(const Tracked& target, T from, std::type_identity_t<T> to, float duration, Setter set) {
        return Progress(target, duration, [=](float t) mutable { set(t == 1 ? to : T(from + (to - from) * t)); });
    }
    /// Calls `action` after a while, unless killed first.
    static Tween DelayedCall(const Tracked& target, float seconds, Action action);

    /// Out-quadratic unless set; linear for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or `kForever`.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// For an object's move, turn or scale: reads the duration as units or degrees per second.
    Tween SetSpeedBased() const;
    /// Runs while the time scale is 0.
    Tween SetUnscaled(bool unscaled = true) const;
    /// Runs after the late frame calls.
    Tween SetLate() const;
    /// Callbacks add up: each runs, in the order given.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoopComplete(Action action) const;
    Tween OnComplete(Action action) const;

    /// Neither complete nor killed.
    bool IsActive() const;
    /// Seconds of one pass, without the delay.
    float Duration() const;
    /// Leaves the value where it stands; no completion fires.
    void Kill() const;
    /// Jumps to the end and fires the completion. An endless tween ignores it.
    void Complete() const;
    void SetPaused(bool paused) const;
    /// Kills every tween and sequence made for `target`, except those that are steps of another's sequence.
    static void KillAll(const Tracked& target);

protected:
    friend class Sequence;
    friend class GameObject;

    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}
    /// Tells a speed-based tween how far it has to go, measured when it starts.
    Tween SetSpan(std::function<float()> measure) const;

    std::shared_ptr<TweenState> _state;
};

/// Tweens, pauses and callbacks on one time line, played as a single tween. Add the steps in the frame that makes it.
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& target);

    /// After everything so far.
    Sequence Append(const Tween& step) const;
    /// Together with the step appended last.
    Sequence Join(const Tween& step) const;
    Sequence Insert(float time, const Tween& step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float time, Action action) const;
};

}  // namespace engine
