#pragma once

namespace platform {

/// Whether the device has a way to the internet, as the system reports it. It asks nothing of the network itself, so
/// it is cheap enough to read every frame.
class Reachability {
public:
    virtual ~Reachability() = default;

    virtual bool IsInternetReachable() const = 0;
};

}  // namespace platform
