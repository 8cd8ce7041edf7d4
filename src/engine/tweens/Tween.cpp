/*
 * Creates and configures tweens through handles on a shared `TweenState`. The factories register
 * each new state with the `TweenRunner`, which plays it from then on, while the setters change the
 * state and return the handle for chaining. A `Sequence` is such a handle too, whose state holds
 * other tweens as steps. A step's length is read when it is added, so its delay, loops and
 * duration must be settled before that.
 */
#include "engine/tweens/Tween.h"

#include <algorithm>

#include "engine/scene/Shared.h"
#include "engine/tweens/TweenRunner.h"

namespace engine {
namespace {

std::shared_ptr<TweenState> NewState(const Tracked& target) {
    auto state = std::make_shared<TweenState>();
    state->target = target.Life();
    // The runner shares ownership, which is why a tween plays on after its handles are dropped.
    Shared<TweenRunner>().Add(state);
    return state;
}

}  // namespace

Tween Tween::Progress(const Tracked& target, float duration, std::function<void(float)> apply) {
    return Deferred(target, duration, [apply = std::move(apply)] { return apply; });
}

Tween Tween::Deferred(const Tracked& target, float duration, std::function<std::function<void(float)>()> begin) {
    const std::shared_ptr<TweenState> state = NewState(target);
    state->begin = std::move(begin);
    if (duration > 0) {
        state->duration = duration;
    } else {
        // Runs `begin` and shows the final value at once. The `instant` mark lets `OnComplete`,
        // chained later, still call its action, and lets `Revive` undo the completion.
        state->Seek(0);
        state->instant = true;
    }
    return Tween(state);
}

Tween Tween::DelayedCall(const Tracked& target, float seconds, Action action) {
    // Even with 0 seconds the action waits for the runner to advance, because a sequence does not
    // complete while it is being made.
    return Sequence(target).AppendInterval(seconds).OnComplete(std::move(action));
}

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    // Once set, a curve takes precedence over `ease`, even over one set later.
    if (_state) _state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (!_state || seconds <= 0) return *this;
    _state->Revive();
    _state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (!_state) return *this;
    // Any negative count means endless, and 0 counts as one pass.
    _state->loops = count < 0 ? kForever : std::max(count, 1);
    _state->loop = loop;
    return *this;
}

Tween Tween::SetSpeedBased() const {
    if (_state) _state->speedBased = true;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (_state) _state->unscaled = unscaled;
    return *this;
}

Tween Tween::SetLate() const {
    if (_state) _state->late = true;
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (IsActive() && action) _state->onStart.push_back(std::move(action));
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (IsActive() && action) _state->onUpdate.push_back(std::move(action));
    return *this;
}

Tween Tween::OnLoopComplete(Action action) const {
    if (IsActive() && action) _state->onLoopComplete.push_back(std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (!_state || !action) return *this;
    if (_state->instant) {
        // The action is run but not kept, so chain `SetDelay` before `OnComplete` for it to wait
        // for the delayed end.
        action();
    } else if (IsActive()) {
        _state->onComplete.push_back(std::move(action));
    }
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsPlaying();
}

float Tween::Duration() const {
    return _state ? _state->duration : 0;
}

void Tween::Kill() const {
    // Only marks the state, since the call may come from one of its own callbacks; the runner's
    // sweep drops those later.
    if (IsActive()) _state->status = TweenState::Status::Killed;
}

void Tween::Complete() const {
    if (!IsActive() || _state->loops == kForever) return;
    // A completion may replace this very reference.
    const std::shared_ptr<TweenState> state = _state;
    // Only once it has started does a speed-based tween know its length.
    if (state->speedBased && !state->started) state->Seek(state->delay);
    // A time before `elapsed` would count as going back, which fires no completion.
    state->Seek(std::max<double>(state->TotalLength(), state->elapsed));
}

void Tween::SetPaused(bool paused) const {
    if (_state) _state->paused = paused;
}

void Tween::KillAll(const Tracked& target) {
    Shared<TweenRunner>().KillAll(target.Life());
}

Tween Tween::SetSpan(std::function<float()> measure) const {
    if (_state) _state->measureSpan = std::move(measure);
    return *this;
}

Sequence::Sequence(const Tracked& target) : Tween(NewState(target)) {
    _state->ease = Ease::Linear;
}

Sequence Sequence::Append(const Tween& step) const {
    // After steps of 1 and 2 seconds are appended, this is 1, so a joined step starts at 1, along
    // with the second.
    _state->lastAppendedAt = _state->duration;
    return Join(step);
}

Sequence Sequence::Join(const Tween& step) const {
    return Insert(_state->lastAppendedAt, step);
}

Sequence Sequence::Insert(float time, const Tween& step) const {
    if (!step._state) return *this;
    step._state->Revive();
    // From here on the runner skips the step and the sequence alone drives it.
    step._state->nested = true;
    // An endless step would make the sequence infinitely long, so it plays once.
    if (step._state->loops == kForever) step._state->loops = 1;
    _state->AddStep({.at = time, .tween = step._state});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A step joined after an interval starts with the interval, not at its end.
    _state->lastAppendedAt = _state->duration;
    _state->duration += std::max(seconds, 0.f);
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    // Leaves `lastAppendedAt` alone, so a later `Join` still lines up with the tween or interval
    // before the callback.
    return InsertCallback(_state->duration, std::move(action));
}

Sequence Sequence::InsertCallback(float time, Action action) const {
    if (action) _state->AddStep({.at = time, .callback = std::move(action)});
    return *this;
}

}  // namespace engine
