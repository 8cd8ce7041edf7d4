#pragma once

#include "engine/scene/Event.h"
#include "engine/tasks/Future.h"
#include "social/Social.h"

namespace social {

NAMED_ENUM(ConnectionStatus, Undetermined, Online, Offline);

/// One look at the network. It turns its own failures into a status.
class IConnectionStatusCheck {
public:
    virtual ~IConnectionStatusCheck() = default;

    virtual Task<ConnectionStatus> Check(CancellationToken cancellation) = 0;
};

/// Knows whether the backend can be reached, and looks again at a steady interval. It must outlive its tasks.
class ConnectivityChecker {
public:
    struct Setup {
        int checkIntervalInSeconds = 10;
        std::shared_ptr<IConnectionStatusCheck> connectionStatusCheck;
        ConnectionStatus simulatedConnectionStatus = ConnectionStatus::Online;
        float simulatedCheckResponseDelay = 0.5f;
        bool simulated = false;
    };

    explicit ConnectivityChecker(Setup setup) : _setup(std::move(setup)) {}

    ConnectionStatus LastConnectionStatusDetected() const { return _lastConnectionStatusDetected; }
    /// Looks now. Those who ask while a check is under way share it.
    Task<ConnectionStatus> GetConnectivityStatus();
    void SetConnectionStatusCheck(std::shared_ptr<IConnectionStatusCheck> check);

    void StartChecking();
    void StopChecking() { _isChecking = false; }

    /// A simulation answers a fixed status after a fixed delay. Each of these restarts the check under way.
    void SetSimulatedResponse(ConnectionStatus status);
    void SetSimulatedCheckResponseDelay(float seconds);
    void StopSimulation() { SwitchMode(false); }
    bool Simulated() const { return _setup.simulated; }

    /// The old and the new status. It is raised before the new one is stored.
    engine::Event<ConnectionStatus, ConnectionStatus> ConnectivityStatusChanged;

private:
    Task<> KeepChecking();
    /// None when the mode changed meanwhile.
    Task<std::optional<ConnectionStatus>> RunCheck(CancellationToken cancellation);
    void Announce(ConnectionStatus status);
    void SwitchMode(bool simulated);

    Setup _setup;
    ConnectionStatus _lastConnectionStatusDetected = ConnectionStatus::Undetermined;
    std::optional<engine::Future<std::optional<ConnectionStatus>>> _checkTask;
    engine::CancellationSource _modeChange;
    bool _isChecking = false;
    bool _isLoopRunning = false;
};

}  // namespace social
