#pragma once

#include <string>

namespace platform {

/// The device's web browser.
class Browser {
public:
    virtual ~Browser() = default;

    /// Returns at once. Only http and https addresses open; a failure is logged.
    virtual void Open(const std::string& address) = 0;
};

}  // namespace platform
