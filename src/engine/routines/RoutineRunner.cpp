/*
 * Turns what a coroutine awaits into a wait recorded on its `RoutineRun`, and resumes the runs
 * whose wait is over in two phases of the frame, `Routines` and `EndOfFrame`. Routines that await
 * one another share one run as a stack, of which the innermost is resumed. Ended runs stay listed
 * until the end-of-frame pass is over, so nothing is erased while the list is being walked.
 */
#include "engine/routines/RoutineRunner.h"

#include "engine/scene/Component.h"

namespace engine {
namespace {

/// Keeps rounding from making sixty frames of 1/60 second fall short of one second.
constexpr double kTimeSlack = 1e-5;

}  // namespace

// The handle holds the run weakly: once the runner has erased an ended run the lock fails, which
// reads the same as ended.
bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineRun> run = _run.lock();
    return run && !run->ended;
}

void RoutineHandle::Stop() {
    if (const std::shared_ptr<RoutineRun> run = _run.lock()) run->Stop();
}

Routine::Suspension Routine::promise_type::await_transform(Wait wait) {
    run->waitKind = wait.kind;
    // The timed waits keep this besides their `dueTime`, so both the frame and the clock must be
    // reached.
    run->dueFrame = Time::Frame() + 1;
    switch (wait.kind) {
        // Counts below 1 act as 1. Awaited in frame 10, `Frames(3)` is due in frame 13.
        case Wait::Kind::Frames: run->dueFrame = Time::Frame() + std::max(1, int(wait.amount)); break;
        case Wait::Kind::Seconds: run->dueTime = Time::Now() + wait.amount - kTimeSlack; break;
        case Wait::Kind::UnscaledSeconds: run->dueTime = Time::UnscaledNow() + wait.amount - kTimeSlack; break;
        case Wait::Kind::EndOfFrame:
            if (!Shared<RoutineRunner>().HasFrameEnded()) run->dueFrame = Time::Frame();
            break;
    }
    return Suspension(false);
}

Routine::Suspension Routine::promise_type::await_transform(const Tween& tween) {
    return WaitUntil([tween] { return !tween.IsActive(); });
}

Routine::Suspension Routine::promise_type::await_transform(const RoutineHandle& other) {
    return WaitUntil([other] { return !other.IsRunning(); });
}

// Leaves the wait fields alone: `Resume` sees the deeper stack and runs the inner routine at once.
Routine::Suspension Routine::promise_type::await_transform(Routine&& inner) {
    run->Push(std::move(inner));
    return Suspension(false);
}

Routine::Suspension Routine::promise_type::WaitUntil(std::function<bool()> condition) {
    // A condition that already holds does not suspend the routine at all. A run that was stopped
    // skips the test and suspends, which lets `Resume` get control back and clean up.
    if (!run->ended && condition()) return Suspension(true);
    run->waitKind = Wait::Kind::Frames;
    // Frame 0 is always past, so the condition is tested at every `Routines` phase from the next
    // one on.
    run->dueFrame = 0;
    run->condition = std::move(condition);
    return Suspension(false);
}

bool RoutineRun::IsDue(bool endOfFrame) const {
    // Each kind of wait is served in one phase only: `EndOfFrame` in the late pass, the rest in
    // the earlier one.
    if (ended || endOfFrame != (waitKind == Wait::Kind::EndOfFrame) || Time::Frame() < dueFrame) return false;
    if (waitKind == Wait::Kind::Seconds && Time::Now() < dueTime) return false;
    if (waitKind == Wait::Kind::UnscaledSeconds && Time::UnscaledNow() < dueTime) return false;
    return !host->Object().IsBeingDestroyed() && (!condition || condition());
}

void RoutineRun::Resume() {
    // Belongs to the wait that is over. A timed wait does not clear it, so left here it would hold
    // up the next one too.
    condition = nullptr;
    executing = true;
    while (!ended) {
        const std::size_t depth = stack.size();
        // A copy of the handle, because awaiting another routine pushes onto `stack` and may move
        // its elements.
        const Routine::Frame frame = stack.back()._frame;
        frame.resume();
        if (stack.size() > depth) continue;
        if (!frame.done()) break;

        // Taken out before the pop, which destroys the promise that holds it. A failure is not
        // passed to the awaiting routine; it ends the whole run. Without one, the loop goes on
        // with the awaiting routine in the same frame.
        const std::exception_ptr failure = frame.promise().failure;
        stack.pop_back();
        if (failure) Guarded([&] { std::rethrow_exception(failure); });
        if (failure || stack.empty()) ended = true;
    }
    executing = false;
    if (ended) Stop();
}

void RoutineRun::Stop() {
    ended = true;
    // A coroutine must not be destroyed while it runs, so a routine that stops itself is only
    // marked here, and `Resume` calls again once it has suspended. Otherwise the innermost goes
    // first, while the locals of those awaiting it still exist.
    if (executing) return;
    while (!stack.empty()) stack.pop_back();
}

void RoutineRun::Push(Routine routine) {
    routine._frame.promise().run = this;
    stack.push_back(std::move(routine));
}

RoutineRunner::RoutineRunner() {
    Engine::Current().At(Phase::Routines).Subscribe(this, [this] { ResumeDue(false); });
    Engine::Current().At(Phase::EndOfFrame).Subscribe(this, [this] {
        // Set before resuming, so an `EndOfFrame` awaited during this pass is due in the next
        // frame.
        _endedFrame = Time::Frame();
        ResumeDue(true);
        std::erase_if(_runs, [](const auto& run) { return run->ended; });
    });
}

std::shared_ptr<RoutineRun> RoutineRunner::Add(Component& host, Routine routine) {
    const auto run = std::make_shared<RoutineRun>();
    run->host = host;
    run->Push(std::move(routine));
    return _runs.emplace_back(run);
}

bool RoutineRunner::HasFrameEnded() const {
    return _endedFrame == Time::Frame();
}

void RoutineRunner::ResumeDue(bool endOfFrame) {
    // Routines started meanwhile have just had their first step.
    const std::size_t count = _runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the run itself, not to its place in `_runs`, which may be reallocated when a
        // resumed routine starts another.
        RoutineRun& run = *_runs[i];
        // Catches what a wait's condition throws; failures inside a routine's body are already
        // handled in `Resume`. Only this run is stopped.
        try {
            if (run.IsDue(endOfFrame)) run.Resume();
        } catch (const std::exception& failure) {
            ReportCallbackFailure(failure);
            run.Stop();
        }
    }
}

}  // namespace engine
