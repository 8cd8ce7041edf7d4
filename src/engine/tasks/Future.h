#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {
namespace detail {

struct FutureStateBase {
    /// Marks the work done and resumes those who wait, in the order they came.
    void Finish();

    std::vector<std::coroutine_handle<>> waiting;
    bool done = false;
};

template <class T>
struct FutureState : FutureStateBase {
    Outcome<T> outcome;
};

/// The one-way road on which a result travels from any thread to the main thread.
class Delivery;
std::shared_ptr<Delivery> ExpectDelivery(std::shared_ptr<FutureStateBase> state, std::exception_ptr& failure);
void Deliver(Delivery& delivery, std::function<void()> store);
void DeliverFailure(Delivery& delivery, std::exception_ptr failure);

}  // namespace detail

/// The result of work that is under way. Any number of tasks can `co_await` it; a routine waits for it with
/// `Until([&] { return future.IsDone(); })`. Dropping it does not stop the work. Main thread only.
template <class T = void>
class Future {
public:
    explicit Future(std::shared_ptr<detail::FutureState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->done; }
    /// Only once it is done. Throws what the work threw.
    T Result() const { return static_cast<T>(_state->outcome.Get()); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> awaiting) const { _state->waiting.push_back(awaiting); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::FutureState<T>> _state;
};

/// The other end of a `Future`, for work done by another thread or a callback. It is made on the main thread; copies
/// can be settled from any thread, also after the engine has ended. The first result counts and arrives in the next
/// `Phase::Tasks`. If every copy is dropped unsettled, the future fails.
template <class T = void>
class Completion {
public:
    using Value = typename detail::Outcome<T>::Value;

    Completion() {
        auto state = std::make_shared<detail::FutureState<T>>();
        _state = state;
        _outcome = &state->outcome;
        _delivery = detail::ExpectDelivery(state, _outcome->failure);
    }

    /// Take it before handing the completion over.
    Future<T> GetFuture() const { return Future<T>(std::shared_ptr(_state)); }

    void SetResult(Value value = {}) const {
        detail::Deliver(*_delivery, [outcome = _outcome, value = std::move(value)]() mutable {
            outcome->value.emplace(std::move(value));
        });
    }
    void SetFailure(std::exception_ptr failure) const { detail::DeliverFailure(*_delivery, std::move(failure)); }

private:
    /// The delivery owns the state, so that a result is never destroyed on the thread that produced it.
    std::weak_ptr<detail::FutureState<T>> _state;
    detail::Outcome<T>* _outcome;
    std::shared_ptr<detail::Delivery> _delivery;
};

}  // namespace engine
