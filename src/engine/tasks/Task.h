#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {
namespace detail {

/// How a piece of work ended: with a value or with what it threw.
template <class T>
struct Outcome {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    Value& Get() {
        if (failure) std::rethrow_exception(failure);
        return value.value();
    }

    std::optional<Value> value;
    std::exception_ptr failure;
};

template <class T>
struct Returning {
    void return_value(T value) { outcome.value.emplace(std::move(value)); }
    Outcome<T> outcome;
};

template <>
struct Returning<void> {
    void return_void() { outcome.value.emplace(); }
    Outcome<void> outcome;
};

}  // namespace detail

/// Work that waits for the world outside the game (a file, a server), written as a coroutine. It begins when another
/// task awaits it or when `Tasks` starts it. Unlike a routine it belongs to no scene and ignores the time scale; it
/// always resumes on the main thread, and what it throws reaches whoever awaits it.
///
/// Take parameters by value unless they outlive the task, and never make a capturing lambda a coroutine. g++ 12
/// mishandles temporaries in a `co_await` expression: build a lambda that captures by value, or a braced record, in a
/// statement of its own, and keep `co_await` out of conditions, `?:`, `&&` and `||`.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type : detail::Returning<T> {
        struct HandBack : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().awaiting; }
        };

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        HandBack final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->outcome.failure = std::current_exception(); }

        std::coroutine_handle<> awaiting = std::noop_coroutine();
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Task() {
        if (_frame) _frame.destroy();
    }

    /// A task is awaited once. `Tasks::Start` gives a result that many can wait for.
    auto operator co_await() && { return Awaiter{{}, _frame}; }

private:
    friend class Tasks;

    struct Awaiter : std::suspend_always {
        Frame await_suspend(std::coroutine_handle<> awaiting) const noexcept {
            frame.promise().awaiting = awaiting;
            return frame;
        }
        T await_resume() const { return static_cast<T>(std::move(frame.promise().outcome.Get())); }

        Frame frame;
    };

    explicit Task(Frame frame) : _frame(frame) {}

    Frame _frame;
};

}  // namespace engine
