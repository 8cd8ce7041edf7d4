#pragma once

#include "social/connectivity/ConnectivityChecker.h"

namespace social {

class GrpcChannel;

/// Pings the backend: any answer means online, any failure offline.
class ZelvoLoginConnectionStatusCheck final : public IConnectionStatusCheck {
public:
    explicit ZelvoLoginConnectionStatusCheck(std::shared_ptr<GrpcChannel> channel) : _channel(std::move(channel)) {}

    Task<ConnectionStatus> Check(CancellationToken cancellation) override;

private:
    std::shared_ptr<GrpcChannel> _channel;
};

}  // namespace social
