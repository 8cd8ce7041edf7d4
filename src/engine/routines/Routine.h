#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tweens/Tween.h"

namespace engine {

struct RoutineRun;

/// What a routine is waiting for; made by the functions below.
struct Wait {
    enum class Kind { Frames, Seconds, UnscaledSeconds, EndOfFrame };
    Kind kind;
    float amount;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frames, 1};
}
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, float(count)};
}
/// Even 0 seconds last until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait UnscaledSeconds(float seconds) {
    return {Wait::Kind::UnscaledSeconds, seconds};
}
/// After this frame is drawn; the next frame's end if this one's has come.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// Waits for a condition, tested now and then once a frame: `co_await Until([&] { return _arrived; })`.
template <class Predicate>
class Until {
    // g++ 12 destroys a lambda written inside a co_await twice. The routine's locals outlive the wait anyway.
    static_assert(std::is_trivially_destructible_v<Predicate>, "Capture by reference in a routine's condition");

public:
    explicit Until(Predicate condition) : condition(condition) {}
    Predicate condition;
};

/// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> _run;
};

/// Timed behaviour written as a coroutine; `Component::StartRoutine` runs it. It can `co_await` the waits above, a
/// `Tween` (until it completes or is killed), another `Routine` (run as part of this one) or a `RoutineHandle`.
///
/// Take parameters by value, and never make a capturing lambda a coroutine. g++ 12 mishandles temporaries in a
/// `co_await` expression: build a lambda that captures by value, or a braced record, in a statement of its own.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    class Suspension {
    public:
        explicit Suspension(bool over) : _over(over) {}
        bool await_ready() const noexcept { return _over; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}

    private:
        bool _over;
    };

    class promise_type {
    public:
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Suspension await_transform(Wait wait);
        Suspension await_transform(const Tween& tween);
        Suspension await_transform(const RoutineHandle& other);
        Suspension await_transform(Routine&& inner);
        template <class Predicate>
        Suspension await_transform(const Until<Predicate>& until) {
            return WaitUntil(until.condition);
        }

        RoutineRun* run = nullptr;
        std::exception_ptr failure;

    private:
        Suspension WaitUntil(std::function<bool()> condition);
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend struct RoutineRun;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

}  // namespace engine
