/*
 * Plays the tweens. In two phases of a frame the runner moves each tween that is not a step on by
 * the time passed, through `Seek`, which starts it, completes passes, shows the value and fires
 * callbacks. A sequence turns its eased progress into a time on its own line and seeks its steps
 * to it, so time can also run backwards for them. Ended tweens stay listed until the sweep that
 * closes the late phase.
 */
#include "engine/tweens/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Keeps rounding from costing a tween one more frame.
constexpr double kTimeSlack = 1e-5;

void Fire(const std::vector<Action>& actions) {
    // By index and by copy: a callback may add another.
    for (std::size_t i = 0; i < actions.size(); ++i) Guarded(Action(actions[i]));
}

/// Drops the callbacks, which may hold the very tween that holds them.
void Release(TweenState& tween) {
    for (const TweenState::Step& step : tween.steps) {
        if (step.tween) Release(*step.tween);
    }
    // The blank state keeps the status and duration that remaining handles may ask for. The old
    // contents die with `spent`, after `tween` is already consistent.
    TweenState spent;
    spent.status = tween.status == TweenState::Status::Complete ? tween.status : TweenState::Status::Killed;
    spent.duration = tween.duration;
    std::swap(tween, spent);
}

}  // namespace

float TweenState::TotalLength() const {
    return loops == kForever ? std::numeric_limits<float>::infinity() : delay + duration * float(loops);
}

void TweenState::Seek(double time) {
    const bool forwards = time >= elapsed;
    elapsed = time;
    if (!IsPlaying() || (!started && time + kTimeSlack < delay)) return;
    if (!started) Start();

    // Read after `Start`, which may have changed the duration.
    const bool over = time + kTimeSlack >= TotalLength();
    const double passes = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
    // With a delay of 1, a duration of 2 and 3 loops, time 5.5 gives passes = 2.25: two passes are
    // completed, then the third is shown at 0.25.
    const int whole = over ? loops : int(passes);
    while (passesDone < whole && IsPlaying()) {
        ShowPass(passesDone++, 1);
        // Any callback or setter may kill the tween, hence the repeated checks.
        if (IsPlaying()) Fire(onLoopComplete);
        if (loop == Loop::Restart && passesDone != loops) RewindSteps();
    }
    // Lets passes that were undone complete again on the way forwards.
    if (!forwards) passesDone = whole;
    if (!over && IsPlaying()) ShowPass(whole, float(passes - whole));
    if (IsPlaying()) Fire(onUpdate);
    if (!over || !forwards || !IsPlaying()) return;

    // A step stays playing, so that its sequence can seek it back or repeat it.
    if (!nested) status = Status::Complete;
    Fire(onComplete);
}

void TweenState::Revive() {
    if (!std::exchange(instant, false)) return;
    // The end value was already shown, so the starting one is put back before `begin` reads it
    // again.
    if (apply) apply(0);
    status = Status::Playing;
    started = false;
    passesDone = 0;
}

void TweenState::AddStep(Step step) {
    duration = std::max(duration, step.at + (step.tween ? step.tween->TotalLength() : 0));
    // Stopping at the first strictly later step keeps steps of equal time in the order they were
    // added.
    const auto later = std::find_if(steps.begin(), steps.end(), [&](const Step& other) { return other.at > step.at; });
    steps.insert(later, std::move(step));
}

void TweenState::Start() {
    started = true;
    // Until now `duration` held a speed: 10 units at 5 per second become 2 seconds.
    if (speedBased && measureSpan && duration > 0) duration = measureSpan() / duration;
    Fire(onStart);
    if (begin) apply = begin();
}

void TweenState::ShowPass(int pass, float progress) {
    if (loop == Loop::BackAndForth && pass % 2 == 1) progress = 1 - progress;
    const float eased = curve ? curve->Evaluate(progress) : Eased(ease, progress);
    if (apply) apply(eased);
    // Clamped, as an overshooting ease would leave the time line.
    if (!steps.empty()) ShowSteps(Clamp01(eased) * duration);
}

void TweenState::ShowSteps(float time) {
    // Going back, the earliest step is shown last, so that its starting value is the one that stays.
    const bool forwards = time >= std::exchange(shownAt, time);
    for (std::size_t i = 0; i < steps.size() && IsPlaying(); ++i) ShowStep(forwards ? i : steps.size() - 1 - i, time);
}

void TweenState::ShowStep(std::size_t index, float time) {
    Step& step = steps[index];
    const float length = step.tween ? step.tween->TotalLength() : 0;
    // For a step at 1 of length 2, time 0.5 gives -1, time 2.25 gives 1.25 and time 5 gives 2.
    const float own = time < step.at ? -1 : time >= step.at + length ? length : time - step.at;
    // An unchanged time is skipped, which keeps a passed callback from firing every frame.
    if (std::exchange(step.shown, own) == own) return;

    if (step.tween) {
        step.tween->Seek(std::max(own, 0.f));
    } else if (own >= 0) {
        Guarded(Action(step.callback));
    }
}

void TweenState::RewindSteps() {
    if (steps.empty()) return;
    ShowSteps(0);
    for (Step& step : steps) {
        // Without this, a callback at time 0 would count as already shown and stay silent in the
        // next pass.
        step.shown = -1;
        if (step.tween) step.tween->passesDone = 0;
    }
}

TweenRunner::TweenRunner() {
    Engine& engine = Engine::Current();
    engine.At(Phase::Tweens).Subscribe(this, [this] { Advance(false); });
    engine.At(Phase::LateTweens).Subscribe(this, [this] {
        Advance(true);
        Sweep();
    });
}

TweenRunner::~TweenRunner() {
    for (const auto& tween : _tweens) Release(*tween);
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    _tweens.push_back(std::move(tween));
}

void TweenRunner::KillAll(const Lifetime& target) {
    for (const auto& tween : _tweens) {
        if (tween->target == target && !tween->nested && tween->IsPlaying()) tween->status = TweenState::Status::Killed;
    }
}

void TweenRunner::Advance(bool late) {
    // Tweens made meanwhile begin with the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Callbacks may add tweens and reallocate the list, but the state itself stays in place.
        TweenState& tween = *_tweens[i];
        if (tween.late != late || tween.nested || tween.paused || !tween.IsPlaying()) continue;
        const float delta = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        // At a time scale of 0 a scaled tween stands still and fires no updates.
        if (delta <= 0) continue;
        try {
            tween.Seek(tween.elapsed + delta);
        } catch (const std::exception& failure) {
            ReportCallbackFailure(failure);
            tween.status = TweenState::Status::Killed;
        }
    }
}

void TweenRunner::Sweep() {
    std::erase_if(_tweens, [](const std::shared_ptr<TweenState>& tween) {
        // The sequence's step keeps it alive from here.
        if (tween->nested) return true;
        if (tween->IsPlaying()) return false;
        Release(*tween);
        return true;
    });
}

}  // namespace engine
