/*
 * Runs detached tasks on the main thread and brings them results from other threads. A `Delivery`
 * posts a letter to the inbox; `Resume` opens the letters, fires the due timers and then discards
 * finished tasks. Both letters and timers end in `FutureStateBase::Finish`, which resumes the
 * waiting coroutines. `Drain` repeats this outside the usual frame until no result is owed or its
 * time is up.
 */
#include "engine/tasks/Tasks.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Frame lengths are floats, so ten frames of 0.1 s need not add up to a whole second.
constexpr double kTimerSlack = 1e-6;

// Outermost coroutine of a detached task. Cancellation counts as a normal end here, and other
// standard exceptions are reported, as nobody awaits the result.
Task<> Supervise(Task<> task) {
    try {
        co_await std::move(task);
    } catch (const TaskCancelled&) {
    } catch (const std::exception& failure) {
        ReportCallbackFailure(failure);
    }
}

}  // namespace

/// Where other threads leave their results for the main thread. It outlives the engine if they do.
class Tasks::Inbox {
public:
    // Counts results still owed. Each delivery adds one when it is made, and opening its letter
    // takes one off.
    void Expect() { ++_expected; }
    bool IsExpecting() const { return _expected > 0; }

    void Post(Action letter) {
        const std::lock_guard lock(_mutex);
        _letters.push_back(std::move(letter));
        _arrived.notify_one();
    }

    /// Opens only what has arrived so far, so that a busy thread cannot hold up the frame.
    void OpenLetters() {
        // The letters run after the lock is released, so they may post again or take long without
        // blocking other threads.
        for (const Action& letter : TakeLetters()) {
            --_expected;
            letter();
        }
    }

    bool WaitForLetter(std::chrono::steady_clock::time_point until) {
        std::unique_lock lock(_mutex);
        // The condition covers letters that came before the wait as well as wake-ups without a
        // letter.
        return _arrived.wait_until(lock, until, [this] { return !_letters.empty(); });
    }

private:
    std::vector<Action> TakeLetters() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_letters, {});
    }

    std::mutex _mutex;
    std::condition_variable _arrived;
    std::vector<Action> _letters;
    int _expected = 0;  ///< Main thread only.
};

class Tasks::Worker {
public:
    // The empty job goes in last, so the jobs queued before it still run; the join then blocks
    // until they are done.
    ~Worker() {
        Enqueue(nullptr);
        _thread.join();
    }

    /// An empty job ends the thread.
    void Enqueue(Action job) {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        _enqueued.notify_one();
    }

private:
    void Run() {
        while (const Action job = NextJob()) job();
    }

    Action NextJob() {
        std::unique_lock lock(_mutex);
        _enqueued.wait(lock, [this] { return !_jobs.empty(); });
        Action job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    std::mutex _mutex;
    std::condition_variable _enqueued;
    std::deque<Action> _jobs;
    // Declared last, because `Run` uses the members above as soon as the thread starts.
    std::thread _thread{&Worker::Run, this};
};

namespace detail {

void FutureStateBase::Finish() {
    done = true;
    for (const std::coroutine_handle<> task : std::exchange(waiting, {})) task.resume();
}

class Delivery {
public:
    Delivery(std::shared_ptr<FutureStateBase> state, std::exception_ptr& failure)
        : _inbox(Shared<Tasks>()._inbox), _state(std::move(state)), _failure(&failure) {
        _inbox.lock()->Expect();
    }

    // Runs when the last copy of a completion is gone. Sending a failure wakes the waiting tasks
    // and settles the count in the inbox.
    ~Delivery() {
        if (_sent) return;
        Send([slot = _failure] { *slot = std::make_exception_ptr(std::runtime_error("The work was abandoned")); });
    }

    void Send(Action store) {
        // The atomic exchange lets one caller through, even when two threads settle at the same
        // moment.
        if (_sent.exchange(true)) return;
        const auto inbox = _inbox.lock();
        // The inbox has gone with the engine, so nobody is left to receive the result.
        if (!inbox) return;
        // The letter holds the state, into which `store` writes through plain pointers. The result
        // must be stored before `Finish`, as the resumed tasks read it at once.
        inbox->Post([state = std::move(_state), store = std::move(store)] {
            store();
            state->Finish();
        });
    }

    void SendFailure(std::exception_ptr failure) {
        Send([slot = _failure, failure = std::move(failure)] { *slot = failure; });
    }

private:
    std::weak_ptr<Tasks::Inbox> _inbox;
    std::shared_ptr<FutureStateBase> _state;
    std::exception_ptr* _failure;
    std::atomic<bool> _sent = false;
};

std::shared_ptr<Delivery> ExpectDelivery(std::shared_ptr<FutureStateBase> state, std::exception_ptr& failure) {
    return std::make_shared<Delivery>(std::move(state), failure);
}

void Deliver(Delivery& delivery, Action store) {
    delivery.Send(std::move(store));
}

void DeliverFailure(Delivery& delivery, std::exception_ptr failure) {
    delivery.SendFailure(std::move(failure));
}

}  // namespace detail

Tasks::Tasks() : _inbox(std::make_shared<Inbox>()) {
    Engine::Current().At(Phase::Tasks).Subscribe(this, &Tasks::Resume);
    Engine::Current().OnQuit.Subscribe(this, &Tasks::OnQuit);
}

// Defined here, where `Worker` is a complete type. The worker is joined before the inbox is
// released, so its last jobs can still post.
Tasks::~Tasks() = default;

void Tasks::Detach(Task<> task) {
    // The handle is copied out because the first step may detach more tasks and make `_running`
    // reallocate; the coroutine frame itself does not move.
    const auto frame = _running.emplace_back(Supervise(std::move(task)))._frame;
    frame.resume();
}

Task<> Tasks::Delay(double seconds, CancellationToken cancellation) {
    cancellation.ThrowIfCancellationRequested();
    const auto state = std::make_shared<detail::FutureState<void>>();
    // The value is set in advance, as the timer only calls `Finish` and awaiting a future without
    // a value would throw.
    state->outcome.value.emplace();
    _timers.push_back({Time::UnscaledNow() + seconds, Time::Frame(), cancellation, state});
    const Future<> elapsed(state);
    co_await elapsed;
    // The timer also fires on cancellation, so waking up does not prove that the time has passed.
    cancellation.ThrowIfCancellationRequested();
}

bool Tasks::Drain(std::chrono::milliseconds patience) {
    // One deadline for the whole call: letters that arrive do not renew the patience.
    const auto until = std::chrono::steady_clock::now() + patience;
    Resume();
    while (_inbox->IsExpecting()) {
        if (std::chrono::steady_clock::now() >= until || !_inbox->WaitForLetter(until)) return false;
        Resume();
    }
    return true;
}

void Tasks::Enqueue(Action job) {
    if (!_worker) _worker = std::make_unique<Worker>();
    _worker->Enqueue(std::move(job));
}

void Tasks::Resume() {
    _inbox->OpenLetters();
    FireTimers();
    // Comes last, so tasks that finished through a letter or a timer just now are freed in the
    // same pass.
    std::erase_if(_running, [](const Task<>& task) { return task._frame.done(); });
}

void Tasks::FireTimers() {
    // Gathered first, because a resumed task may call `Delay` and add to `_timers` while it is
    // being walked.
    std::vector<std::shared_ptr<detail::FutureStateBase>> fired;
    std::erase_if(_timers, [&](const Timer& timer) {
        // A delay of 0 begun in frame 10 is due at once but fires in frame 11. With the slack, a
        // timer due at 1.0 fires at 0.9999995. A cancelled timer waits for neither.
        const bool elapsed = Time::Frame() > timer.frame && Time::UnscaledNow() + kTimerSlack >= timer.due;
        if (!elapsed && !timer.cancellation.IsCancellationRequested()) return false;
        fired.push_back(timer.state);
        return true;
    });
    for (const auto& state : fired) state->Finish();
}

void Tasks::OnQuit() {
    // Cancelling comes first, so the `Resume` that opens `Drain` already wakes delays that hold
    // this token.
    _quitting.Cancel();
    Drain(kPatienceAtExit);
}

}  // namespace engine
