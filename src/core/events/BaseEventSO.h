#pragma once

#include "core/Game.h"

namespace core {

/// Logs a channel handler's failure and reports it to analytics.
void ReportHandlerFailure(const std::exception& failure);

/// A channel between features that do not know each other. It is an event whose handlers cannot hurt the raiser or one
/// another: one that fails is reported, and the rest still run.
template <class... Args>
class BaseEventSO : public Event<Args...> {
public:
    void Invoke(Args... args) const {
        this->ForEachHandler([&](const auto& call) {
            try {
                call(args...);
            } catch (const std::exception& failure) {
                ReportHandlerFailure(failure);
            }
        });
    }
};

}  // namespace core
