#pragma once

#include "platform/Reachability.h"

namespace platform {

/// A desktop counts as online unless it was started offline; a test may cut or restore the connection at any time.
/// It never probes the network.
class DesktopReachability final : public Reachability {
public:
    using Service = Reachability;

    explicit DesktopReachability(bool online) : online(online) {}

    bool IsInternetReachable() const override { return online; }

    bool online;
};

}  // namespace platform
