#pragma once

#include <coroutine>
#include <utility>
#include <vector>

namespace engine {

/// Lets tasks wait for each other without spending frames, so that they also get on while the game is closing:
///
///     while (_isBusy) co_await _changed.Next();
class Signal {
public:
    struct Awaiter : std::suspend_always {
        void await_suspend(std::coroutine_handle<> task) const { signal->_waiting.push_back(task); }

        Signal* signal;
    };

    Awaiter Next() { return {{}, this}; }
    /// Resumes those who wait, in the order they came, before it returns.
    void Raise() {
        for (const std::coroutine_handle<> task : std::exchange(_waiting, {})) task.resume();
    }

private:
    std::vector<std::coroutine_handle<>> _waiting;
};

}  // namespace engine
