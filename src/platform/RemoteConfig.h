#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The values with which the publisher tunes the game from afar. Each answers none for a key it has not received.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual bool IsInitialized() const = 0;

    virtual std::optional<int> Integer(std::string_view key) const = 0;
    virtual std::optional<bool> Flag(std::string_view key) const = 0;
    virtual std::optional<double> Number(std::string_view key) const = 0;
    virtual std::optional<std::string> Text(std::string_view key) const = 0;
};

}  // namespace platform
