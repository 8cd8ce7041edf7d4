#pragma once

#include <string>

namespace platform {

/// The device as the player backend knows it. Each data folder counts as a device of its own.
class Device {
public:
    /// Random, made on first use and kept. It alone signs a player in: never log, show or upload it.
    /// Throws `PlatformError` when it cannot be read or stored.
    const std::string& UniqueId();

    static std::string Model();

private:
    std::string _uniqueId;
};

}  // namespace platform
