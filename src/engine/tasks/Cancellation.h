#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

namespace engine {

/// What a cancelled wait throws.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("The task was cancelled") {}
};

/// Tells a task that its result is no longer wanted. A default token is never cancelled. Main thread only.
class CancellationToken {
public:
    /// Keeps a callback registered for as long as it lives.
    using Registration = std::shared_ptr<const std::function<void()>>;

    CancellationToken() = default;

    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;
    /// Calls back on cancellation; at once if that has already happened.
    [[nodiscard]] Registration Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    struct State;

    std::shared_ptr<State> _state;
};

/// The side that cancels.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return _token; }
    /// Waiting tasks learn of it in the next `Phase::Tasks`, never inside this call.
    void Cancel();

private:
    CancellationToken _token;
};

}  // namespace engine
