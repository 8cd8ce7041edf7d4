#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Shared.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Future.h"
#include "engine/tasks/Task.h"

namespace engine {

/// Owns the running tasks and resumes them in `Phase::Tasks`, whatever the scene, the time scale or the focus. On
/// quitting, work already handed to other threads gets a moment to finish; tasks still waiting when the engine ends
/// are destroyed without being resumed. Use it as `Shared<Tasks>()`.
class Tasks final : public Tracked {
public:
    static constexpr std::chrono::milliseconds kPatienceAtExit{2000};

    Tasks();
    ~Tasks() override;

    /// Runs the task's first step now.
    template <class T>
    [[nodiscard]] Future<T> Start(Task<T> task) {
        auto state = std::make_shared<detail::FutureState<T>>();
        Detach(Settle(std::move(task), state));
        return Future<T>(state);
    }

    /// Starts a task that nobody waits for. A failure other than cancellation is logged and counted.
    void Detach(Task<> task);
    template <class T>
    void Detach(Task<T> task) {
        Detach(Discard(std::move(task)));
    }

    /// Hands `job` to the worker thread now. Jobs run one at a time, in order, and all of them run before the engine
    /// ends. Give a job copies: it must not touch the game or `Shared`.
    template <class Job, class T = std::invoke_result_t<Job&>>
    Future<T> RunOnWorker(Job job) {
        Completion<T> completion;
        Future<T> future = completion.GetFuture();
        Enqueue([completion, job = std::move(job)]() mutable { Fulfil(completion, job); });
        return future;
    }

    /// Waits for unscaled seconds; even 0 last until the next frame. Throws `TaskCancelled`.
    Task<> Delay(double seconds, CancellationToken cancellation = {});

    /// Blocks and resumes tasks until no other thread owes a result; false if that takes longer than `patience`.
    /// Delays do not hold it up.
    bool Drain(std::chrono::milliseconds patience);

    /// Cancelled on quitting, which ends the loops that would otherwise run for ever.
    CancellationToken Quitting() const { return _quitting.Token(); }

private:
    friend class detail::Delivery;
    class Inbox;
    class Worker;

    struct Timer {
        double due;
        std::int64_t frame;
        CancellationToken cancellation;
        std::shared_ptr<detail::FutureStateBase> state;
    };

    template <class T>
    static Task<> Discard(Task<T> task) {
        co_await std::move(task);
    }

    template <class T>
    static Task<> Settle(Task<T> task, std::shared_ptr<detail::FutureState<T>> state) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                state->outcome.value.emplace();
            } else {
                T value = co_await std::move(task);
                state->outcome.value.emplace(std::move(value));
            }
        } catch (...) {
            state->outcome.failure = std::current_exception();
        }
        state->Finish();
    }

    template <class T, class Job>
    static void Fulfil(const Completion<T>& completion, Job& job) {
        std::exception_ptr failure;
        try {
            if constexpr (std::is_void_v<T>) {
                job();
                completion.SetResult();
            } else {
                completion.SetResult(job());
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) completion.SetFailure(std::move(failure));
    }

    void Enqueue(std::function<void()> job);
    void Resume();
    void FireTimers();
    void OnQuit();

    std::shared_ptr<Inbox> _inbox;
    std::unique_ptr<Worker> _worker;
    std::vector<Timer> _timers;
    std::vector<Task<>> _running;
    CancellationSource _quitting;
};

}  // namespace engine
