/*
 * Finds out whether the network can be reached, by a real probe or a simulated answer, and raises
 * an event when the status changes. `GetConnectivityStatus` starts a check or joins the running
 * one, and the loop in `KeepChecking` calls it at intervals. A change of mode cancels the running
 * check, which then answers none and makes those waiting go round again under the new setup.
 */
#include "social/connectivity/ConnectivityChecker.h"

#include <fmt/format.h>

#include "engine/base/TypeName.h"
#include "engine/tasks/Tasks.h"
#include "social/common/SocialLogger.h"

namespace social {
namespace {

using engine::Tasks;

constexpr std::string_view kTag = "ConnectivityChecker";

}  // namespace

Task<ConnectionStatus> ConnectivityChecker::GetConnectivityStatus() {
    std::optional<ConnectionStatus> status;
    while (!status) {
        if (!_checkTask || _checkTask->IsDone()) _checkTask = Shared<Tasks>().Start(RunCheck(_modeChange.Token()));
        // A copy, because another caller may replace `_checkTask` during the wait.
        const auto check = *_checkTask;
        status = co_await check;
    }
    // Callers who shared a check each get here; once the first has stored the status, the others
    // find no change.
    Announce(*status);
    co_return *status;
}

void ConnectivityChecker::SetConnectionStatusCheck(std::shared_ptr<IConnectionStatusCheck> check) {
    _setup.connectionStatusCheck = std::move(check);
}

void ConnectivityChecker::StartChecking() {
    _isChecking = true;
    // After a stop and a quick restart the old loop may still be in its delay. It then sees
    // `_isChecking` true again and carries on, so no second loop is started.
    if (!_isLoopRunning) Shared<Tasks>().Detach(KeepChecking());
}

void ConnectivityChecker::SetSimulatedResponse(ConnectionStatus status) {
    _setup.simulatedConnectionStatus = status;
    SwitchMode(true);
}

void ConnectivityChecker::SetSimulatedCheckResponseDelay(float seconds) {
    _setup.simulatedCheckResponseDelay = seconds;
    SwitchMode(true);
}

Task<> ConnectivityChecker::KeepChecking() {
    _isLoopRunning = true;
    while (_isChecking) {
        // An exception from an event handler would otherwise end the loop and leave
        // `_isLoopRunning` true, so that checking could not be started again.
        try {
            co_await GetConnectivityStatus();
        } catch (const std::exception& failure) {
            SocialLogger::LogError(kTag, fmt::format("A connectivity handler failed: {}", failure.what()));
        }
        co_await Shared<Tasks>().Delay(_setup.checkIntervalInSeconds, Shared<Tasks>().Quitting());
    }
    _isLoopRunning = false;
}

Task<std::optional<ConnectionStatus>> ConnectivityChecker::RunCheck(CancellationToken cancellation) {
    // Held for the whole check, since `SetConnectionStatusCheck` may replace the shared one
    // meanwhile.
    const std::shared_ptr<IConnectionStatusCheck> probe = _setup.connectionStatusCheck;
    ConnectionStatus status = ConnectionStatus::Undetermined;
    try {
        if (_setup.simulated) {
            co_await Shared<Tasks>().Delay(_setup.simulatedCheckResponseDelay, cancellation);
            status = _setup.simulatedConnectionStatus;
        } else {
            status = co_await probe->Check(cancellation);
        }
    } catch (const engine::TaskCancelled&) {
    } catch (const std::exception& failure) {
        const IConnectionStatusCheck& culprit = *probe;
        SocialLogger::LogError(kTag, fmt::format("Exceptions should be managed inside {} implementation: {}.",
                                                 engine::TypeName(typeid(culprit)), failure.what()));
    }
    // Asked after a normal finish too, so an answer obtained under the old mode is dropped.
    if (cancellation.IsCancellationRequested()) co_return std::nullopt;
    co_return status;
}

void ConnectivityChecker::Announce(ConnectionStatus status) {
    const ConnectionStatus old = _lastConnectionStatusDetected;
    if (status == old) return;
    ConnectivityStatusChanged.Invoke(old, status);
    SocialLogger::Log(kTag, fmt::format("Connectivity status changed to: {} from: {}.", NameOf(status), NameOf(old)));
    // Stored last: if a handler throws, the old status stays and the next check raises the change
    // again.
    _lastConnectionStatusDetected = status;
}

void ConnectivityChecker::SwitchMode(bool simulated) {
    _setup.simulated = simulated;
    // The new source is in place before the old one is cancelled, so a check restarted by the
    // cancellation gets a fresh token and reads the mode set above.
    std::exchange(_modeChange, {}).Cancel();
}

}  // namespace social
