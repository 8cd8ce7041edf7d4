/*
 * Shares one state between a source and its tokens: a flag, and weak references to the callbacks,
 * which their registrations keep alive. `Cancel` sets the flag and calls those still registered.
 */
#include "engine/tasks/Cancellation.h"

#include <utility>
#include <vector>

namespace engine {

struct CancellationToken::State {
    bool cancelled = false;
    std::vector<Registration::weak_type> callbacks;
};

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw TaskCancelled();
}

CancellationToken::Registration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return nullptr;
    if (_state->cancelled) {
        callback();
        return nullptr;
    }
    Registration registration = std::make_shared<std::function<void()>>(std::move(callback));
    // Dropped registrations are swept out here, so a long-lived token does not pile them up.
    std::erase_if(_state->callbacks, [](const auto& registered) { return registered.expired(); });
    _state->callbacks.push_back(registration);
    return registration;
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() {
    // The flag comes first, so a callback registered during the calls runs at once. A second
    // `Cancel` finds the list empty.
    _token._state->cancelled = true;
    for (const auto& registered : std::exchange(_token._state->callbacks, {})) {
        if (const auto callback = registered.lock()) (*callback)();
    }
}

}  // namespace engine
